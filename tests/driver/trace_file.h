#pragma once
// The traced program's trace file: one line per event ("FreeGlobals",
// "exit 0", "event <control> <n>", "handler OnXxx", ...).
#include <string>
#include <vector>

#include "tests/driver/wait.h"

namespace driver {

class TraceFile {
 public:
  // A trace file in a fresh folder; nothing is written to it yet.
  TraceFile();
  explicit TraceFile(std::wstring path) : path_(std::move(path)) {}

  const std::wstring& Path() const { return path_; }
  // The lines written so far, without line ends (bytes as written: code page 936 for texts).
  std::vector<std::string> Lines() const;
  size_t Count(const std::string& line) const;
  bool Contains(const std::string& line) const { return Count(line) > 0; }
  // Waits until the line has been written at least `times` times.
  bool WaitForLine(const std::string& line, Millis timeout = kDefaultTimeout, size_t times = 1) const;
  // The whole trace, one line each, for failure messages.
  std::string Text() const;

 private:
  std::wstring path_;
};

}  // namespace driver
