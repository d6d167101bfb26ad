// Starts as the installer does (runtime, globals, end routines), then fails
// the way its argument says, so that tests meet the runtime's fatal error as
// a person would. "end" ends normally instead, through EndProgram(0).
#include <windows.h>

#include <cstring>

#include "kit/kit_window.h"
#include "kit/property_numbers.h"
#include "runtime/block_array.h"
#include "runtime/end.h"
#include "runtime/properties.h"
#include "runtime/startup.h"
#include "runtime/trace.h"
#include "ui/globals.h"

namespace {

constexpr int kDescribedWindow = 1;
constexpr int kUndescribedWindow = 2;
constexpr int kChildFirstWindow = 3;
const char* g_case = "";

// The one described window is too large for a drawing surface (8 GB): the
// surface refuses it, before allocating anything, while the window is created.
const kit::WindowDescription kTooLarge{L"too large", 46341, 46341, WindowPosition::Normal, nullptr, 0, nullptr};
std::unique_ptr<LoadedWindow> CreateTooLarge() { return kit::CreateKitWindow(kTooLarge); }
// Control 2 is listed before panel 3, which is to hold it.
const kit::ControlDescription kChildFirst[] = {
    {2, kit::Kind::ButtonEx, 3, {5, 5, 20, 20}, true, nullptr, nullptr, 0, {}, nullptr, kit::kNoExtras, kit::kUnbound},
    {3, kit::Kind::ShapeframeEx, kWindowItself, {10, 10, 60, 60}, true, nullptr, nullptr, 0, {}, nullptr,
     kit::kNoExtras, kit::kUnbound},
};
const kit::WindowDescription kChildBeforePanel{L"child first", 100, 100, WindowPosition::Normal, kChildFirst, 2, nullptr};
std::unique_ptr<LoadedWindow> CreateChildFirst() { return kit::CreateKitWindow(kChildBeforePanel); }

const WindowTemplate kTemplates[] = {{kDescribedWindow, &CreateTooLarge}, {kChildFirstWindow, &CreateChildFirst}};

void MarkEndRoutine() { VX_TRACE("end routine ran"); }

int StartAndFail() {
  InitRuntime(kTemplates, sizeof kTemplates / sizeof kTemplates[0]);
  InitGlobals();
  RegisterEndRoutine(FreeGlobals);
  RegisterEndRoutine(MarkEndRoutine);
  if (!std::strcmp(g_case, "no-such-window")) LoadStartWindow(kUndescribedWindow);
  if (!std::strcmp(g_case, "create-fails")) LoadStartWindow(kDescribedWindow);
  if (!std::strcmp(g_case, "child-before-panel")) LoadStartWindow(kChildFirstWindow);
  if (!std::strcmp(g_case, "index-above")) ArrayEntry(BackgroundPictures, 4);
  if (!std::strcmp(g_case, "index-below")) ArrayEntry(BackgroundPictures, 0);
  if (!std::strcmp(g_case, "property-undescribed")) WriteControlProperty({kUndescribedWindow, 1}, kit::kButtonVisible, 0);
  if (!std::strcmp(g_case, "property-not-loaded")) ReadControlProperty({kDescribedWindow, 1}, kit::kButtonVisible);
  if (!std::strcmp(g_case, "end")) EndProgram(0);
  VX_TRACE("no failure for case '%s'", g_case);
  return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR args, int) {
  g_case = args;
  return RunApplication(StartAndFail);
}
