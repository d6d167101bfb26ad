/*
 * Carries out the finish page's actions: it joins the install root with the program's path below
 * it to place a desktop link or to start the program, and it opens the product website; each
 * outcome goes only to the trace.
 */
#include "install/finishing_actions.h"

#include "runtime/shell.h"
#include "runtime/text.h"
#include "runtime/trace.h"

namespace {
constexpr char kShortcutName[] = "Vantorix";
constexpr char kProgramBelowRoot[] = "\\Vantorix\\VxBox.exe";
constexpr char kWebsiteAddress[] = "www.vantorix.com";
}  // namespace

void CreateDesktopShortcut(const char* root) {
  OwnedText desktop(GetSpecialFolder(kDesktopFolder));
  // Without it the link would land in the current folder, which nobody chose.
  if (!desktop) {
    VX_TRACE("shortcut 0");
    return;
  }
  OwnedText linkPath(ConcatTexts({desktop.get(), kShortcutName}));
  desktop.reset();
  OwnedText target(ConcatTexts({root, kProgramBelowRoot}));
  [[maybe_unused]] bool saved = CreateShortcut(linkPath.get(), target.get());
  VX_TRACE("shortcut %d", saved);
}

void StartInstalledProgram(const char* root) {
  // For root "D:" the program path is "D:\Vantorix\VxBox.exe".
  OwnedText program(ConcatTexts({root, kProgramBelowRoot}));
  [[maybe_unused]] bool started = RunProgram(program.get(), false);
  VX_TRACE("run-program %d", started);
}

void OpenProductWebsite() {
  VX_TRACE("open-website");
  OpenWebAddress(kWebsiteAddress);
}
