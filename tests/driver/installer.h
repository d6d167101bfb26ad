#pragma once
// The traced installer under test: started with a fresh trace file, its window awaited.
#include <windows.h>

#include <string>

#include "tests/driver/process.h"
#include "tests/driver/trace_file.h"

namespace driver {

constexpr wchar_t kInstallerTitle[] = L"Vantorix安装包";

// Windows paths of the traced installer built beside the tests, and of the
// shipped one (no trace file) built from the same sources.
std::wstring TracedInstallerPath();
std::wstring ShippedInstallerPath();

class InstallerRun {
 public:
  // Starts the traced installer with VANTORIX_TRACE_FILE set to a fresh
  // file; `options.exe` defaults to TracedInstallerPath(). Call
  // WaitForWindow() to wait until the window is up.
  explicit InstallerRun(LaunchOptions options = {});

  // The visible installer window, waited for on the first call; null on timeout.
  HWND WaitForWindow(Millis timeout = kDefaultTimeout);
  Process& Proc() { return process_; }
  const TraceFile& Trace() const { return trace_; }

 private:
  TraceFile trace_;
  Process process_;
  HWND window_ = nullptr;
};

}  // namespace driver
