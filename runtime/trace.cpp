#include "runtime/trace.h"

#ifdef VANTORIX_TRACE
#include <windows.h>

#include <cstdarg>
#include <cstdio>

void TraceLine(const char* format, ...) {
  wchar_t path[MAX_PATH];
  if (!::GetEnvironmentVariableW(L"VANTORIX_TRACE_FILE", path, MAX_PATH)) return;
  char line[1024];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(line, sizeof line - 2, format, args);
  va_end(args);
  if (n < 0) return;
  if (n > static_cast<int>(sizeof line) - 3) n = sizeof line - 3;
  line[n++] = '\r';
  line[n++] = '\n';
  // Opened per line so that nothing is lost when the process ends abruptly.
  HANDLE file = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written;
  ::WriteFile(file, line, n, &written, nullptr);
  ::CloseHandle(file);
}
#endif
