// The three pages: first page, folder page, install-complete page. Pages are
// switched by writing the kit's visible flags; the writes of one handler take
// effect together at the kit's next redraw.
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

namespace {

constexpr char kQuickInstallRoot[] = "C:";

void ShowFirstPage(bool shown) {
  WriteControlProperty(Ref(按钮_快速安装), kButtonVisible, shown ? 1 : 0);
  WriteControlProperty(Ref(标签EX1), kLabelVisible, shown ? 1 : 0);
  WriteControlProperty(Ref(公告), kLabelVisible, shown ? 1 : 0);
}

void ShowPanel(InstallerControl panel, bool shown) {
  WriteControlProperty(Ref(panel), kShapeframeVisible, shown ? 1 : 0);
}

// Installs under InstallRoot. The complete page shows only when every file
// was written; otherwise the person is told what failed and gets the page
// back that was left.
void InstallThenShowResult(PageLeft pageLeft) {
  InstallReport report = InstallPayload(InstallRoot);
  if (report.Complete()) {
    ShowPanel(安装完成, true);
    return;
  }
  // Restored before the box: its modal loop lets the kit redraw meanwhile.
  if (pageLeft == PageLeft::First)
    ShowFirstPage(true);
  else
    ShowPanel(选择目录, true);
  ShowInstallFailureBox(report, pageLeft);
}

}  // namespace

void OnQuickInstallClick(int, int) {
  VX_TRACE("handler OnQuickInstallClick");
  SetInstallRoot(kQuickInstallRoot);
  ShowFirstPage(false);
  InstallThenShowResult(PageLeft::First);
}

void OnCustomInstallClick(int, int) {
  VX_TRACE("handler OnCustomInstallClick");
  ShowPanel(选择目录, true);
  ShowFirstPage(false);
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
  ShowPanel(选择目录, false);
  InstallThenShowResult(PageLeft::Folder);
}
