#pragma once
// The trace of the test's own process, for tests linked with a traced layer:
// a fresh trace file named in the environment while the capture lives.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

class TraceCapture {
 public:
  TraceCapture() {
    wchar_t folder[MAX_PATH], path[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    ::GetTempFileNameW(folder, L"vxt", 0, path);
    path_ = path;
    ::SetEnvironmentVariableW(L"VANTORIX_TRACE_FILE", path);
  }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;
  ~TraceCapture() {
    ::SetEnvironmentVariableW(L"VANTORIX_TRACE_FILE", nullptr);
    ::DeleteFileW(path_.c_str());
  }

  // The lines that begin with "failed ".
  std::vector<std::string> Failures() const {
    std::vector<std::string> failures;
    std::FILE* file = ::_wfopen(path_.c_str(), L"rb");
    if (!file) return failures;
    char line[1024];
    while (std::fgets(line, sizeof line, file)) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (text.rfind("failed ", 0) == 0) failures.push_back(text);
    }
    std::fclose(file);
    return failures;
  }

 private:
  std::wstring path_;
};
