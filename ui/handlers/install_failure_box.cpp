#include "ui/handlers/install_failure_box.h"

#include <windows.h>

#include <string>

#include "runtime/message_box.h"
#include "ui/controls.h"
#include "ui/handlers/texts.h"

namespace {
// A missing root fails every step: the box names the first few, not 36.
constexpr size_t kListedFailures = 8;
}  // namespace

void ShowInstallFailureBox(const InstallReport& report) {
  std::string text = "Vantorix未能安装完成，以下文件或文件夹无法写入：\r\n\r\n";
  size_t listed = 0;
  for (const InstallFailure& failure : report.failures) {
    if (listed++ == kListedFailures) {
      text += "……以及另外 " + std::to_string(report.failures.size() - kListedFailures) + " 项\r\n";
      break;
    }
    text += failure.path + "\r\n    " + InstallFailureReason(failure.error) + "\r\n";
  }
  text += "\r\n请选择其他目录，或关闭安装程序。";
  ShowMessageBox(kInstallerWindowRef, text.c_str(), kInstallerTitle, MB_OK | MB_ICONSTOP);
}
