#pragma once
// A program under test, started as its own process.
#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/handle.h"
#include "tests/driver/wait.h"

namespace driver {

struct LaunchOptions {
  std::wstring exe{};            // Windows path of the program
  std::wstring arguments{};      // appended to the quoted program path
  std::wstring currentFolder{};  // empty: the test's own
  // Added to (or replacing in) the test's own Windows environment. Unix
  // helpers that Wine starts do not see it (see stand_ins.h).
  std::vector<std::pair<std::wstring, std::wstring>> environment{};
  bool hidden = false;  // shown with SW_HIDE: nothing appears on the shared display
};

// Terminates the process on destruction if it is still running.
class Process {
 public:
  // Starts the program; an empty Process (false) when CreateProcessW fails,
  // with the system's error in LastError().
  static Process Start(const LaunchOptions& options);

  Process() = default;
  Process(Process&&) = default;
  // A process still running here is terminated first, as on destruction.
  Process& operator=(Process&& other) noexcept;
  ~Process();

  explicit operator bool() const { return static_cast<bool>(process_); }
  DWORD Id() const { return id_; }
  HANDLE Handle() const { return process_.get(); }
  DWORD LastError() const { return error_; }

  bool IsRunning() const;
  // The exit code once the process has ended within `timeout`. Note that
  // ExitProcess(-1) reads back as 0xFFFFFFFF.
  std::optional<DWORD> WaitForExit(Millis timeout = kDefaultTimeout) const;
  void Terminate();

 private:
  UniqueHandle process_;
  DWORD id_ = 0;
  DWORD error_ = 0;
};

}  // namespace driver
