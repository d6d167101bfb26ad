#include "ui/handlers/install_failure_box.h"

#include <windows.h>
#include <shlwapi.h>

#include <algorithm>
#include <string>

#include "runtime/handle.h"
#include "runtime/message_box.h"
#include "runtime/text.h"
#include "ui/controls.h"
#include "ui/handlers/texts.h"

namespace {
// A missing root fails every step: the box names the first few, not 36.
constexpr size_t kListedFailures = 8;

// A box is as wide as its longest line, and a path does not wrap: a long one
// is shortened in the middle to half the work area in the box's own font, so
// the box fits the screen and the reason below it stays in view.
std::string CompactedForBox(const std::string& path) {
  std::wstring wide = WideFromText(path.c_str());
  RECT workArea{};
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0) ||
      !::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    return path;
  ScreenDc screen(::GetDC(nullptr));
  UniqueMemoryDc dc(::CreateCompatibleDC(screen.get()));
  UniqueGdiObject font(::CreateFontIndirectW(&metrics.lfMessageFont));
  if (!dc || !font) return path;
  SelectedObject selected(dc.get(), font.get());
  wide.resize(std::max<size_t>(wide.size() + 1, MAX_PATH), L'\0');
  if (!::PathCompactPathW(dc.get(), wide.data(), (workArea.right - workArea.left) / 2)) return path;
  OwnedText compacted(TextFromWide(wide.c_str()));
  return TextOrEmpty(compacted.get());
}
}  // namespace

void ShowInstallFailureBox(const InstallReport& report, Page pageLeft) {
  std::string text = "Vantorix未能安装完成，以下文件或文件夹无法写入：\r\n\r\n";
  size_t listed = 0;
  for (const InstallFailure& failure : report.failures) {
    if (listed++ == kListedFailures) {
      text += "……以及另外 " + std::to_string(report.failures.size() - kListedFailures) + " 项\r\n";
      break;
    }
    text += CompactedForBox(failure.path) + "\r\n    " + InstallFailureReason(failure.error) + "\r\n";
  }
  text += pageLeft == Page::Folder ? "\r\n请选择其他目录，或关闭安装程序。" : "\r\n请排除上述问题后重试，或关闭安装程序。";
  ShowMessageBox(kInstallerWindowRef, text.c_str(), kInstallerTitle, MB_OK | MB_ICONSTOP);
}
