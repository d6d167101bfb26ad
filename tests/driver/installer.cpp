/*
 * Starts the installer under test with its trace file and finds its window.
 */
#include "tests/driver/installer.h"

#include "tests/driver/paths.h"
#include "tests/driver/top_windows.h"

namespace driver {

std::wstring TracedInstallerPath() { return WindowsPathFromUnix(VX_TRACED_INSTALLER); }
std::wstring ShippedInstallerPath() { return WindowsPathFromUnix(VX_SHIPPED_INSTALLER); }

InstallerRun::InstallerRun(LaunchOptions options) {
  if (options.exe.empty()) options.exe = TracedInstallerPath();
  // trace_ is declared before process_, so it is already constructed and its path can be passed in
  // the child's environment.
  options.environment.emplace_back(L"VANTORIX_TRACE_FILE", trace_.Path());
  process_ = Process::Start(options);
}

HWND InstallerRun::WaitForWindow(Millis timeout) {
  // The first found window is cached. A timeout leaves it null, so a later call waits again.
  if (!window_ && process_) window_ = WaitForTopWindow(process_.Id(), kInstallerTitle, timeout);
  return window_;
}

}  // namespace driver
