// The flow between the three pages (ui/pages.h). Pages are switched by
// writing the kit's visible flags; the writes of one handler take effect
// together at the kit's next redraw.
#include "install/install_payload.h"
#include "install/install_root.h"
#include "runtime/message_box.h"
#include "runtime/properties.h"
#include "runtime/text.h"
#include "runtime/trace.h"
#include "ui/controls.h"
#include "ui/globals.h"
#include "ui/handlers/handlers.h"
#include "ui/handlers/install_failure_box.h"
#include "ui/handlers/root_refusal.h"
#include "ui/handlers/texts.h"
#include "ui/pages.h"

namespace {

constexpr char kQuickInstallRoot[] = "C:";

void ShowPage(Page page) {
  for (const PageControl& row : kPageControls)
    WriteControlProperty(Ref(row.control), row.visible, row.page == page ? 1 : 0);
}

// Installs under InstallRoot. The complete page shows only when every file
// was written; otherwise the person is told what failed, over the page that
// was left: nothing redraws while the install runs, so it never went away.
void InstallThenShowResult(Page pageLeft) {
  InstallReport report = InstallPayload(InstallRoot);
  if (report.Complete())
    ShowPage(Page::Complete);
  else
    ShowInstallFailureBox(report, pageLeft);
}

}  // namespace

void OnQuickInstallClick(int, int) {
  VX_TRACE("handler OnQuickInstallClick");
  SetInstallRoot(kQuickInstallRoot);
  InstallThenShowResult(Page::First);
}

void OnCustomInstallClick(int, int) {
  VX_TRACE("handler OnCustomInstallClick");
  ShowPage(Page::Folder);
}

void OnNextClick() {
  VX_TRACE("handler OnNextClick");
  // The person sees the edit box, so the install goes where it says, in its
  // full form; the shortcut and the program start then name the same folder.
  OwnedText typed = ReadControlProperty(Ref(编辑框EX1), kEditboxText).TakeText();
  CheckedRoot root = CheckInstallRoot(typed.get());
  if (root.problem != RootProblem::None) {
    // Nothing is written and the page stays.
    UINT icon = root.problem == RootProblem::Empty ? MB_ICONINFORMATION : MB_ICONWARNING;
    ShowMessageBox(kInstallerWindowRef, RootRefusalText(root.problem).c_str(), kInstallerTitle, MB_OK | icon);
    return;
  }
  SetInstallRoot(CopyText(root.path.c_str()));
  InstallThenShowResult(Page::Folder);
}
