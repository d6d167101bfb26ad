/*
 * Writes trace lines by appending each one to the file named in the environment. Phase lines carry
 * a microsecond time, and failed-call lines carry a shortened source path and the outcome.
 * TraceLine does nothing when the variable is unset.
 */
#include "runtime/trace.h"

#ifdef VANTORIX_TRACE
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "runtime/handle.h"

void TraceLine(const char* format, ...) {
  wchar_t path[MAX_PATH];
  if (!::GetEnvironmentVariableW(L"VANTORIX_TRACE_FILE", path, MAX_PATH)) return;
  char line[1024];
  va_list args;
  va_start(args, format);
  // Two bytes are held back for "\r\n". n is the untruncated length, so it is clamped next: a
  // 2000-character line keeps 1021 characters and ends at 1023 bytes.
  int n = std::vsnprintf(line, sizeof line - 2, format, args);
  va_end(args);
  if (n < 0) return;
  if (n > static_cast<int>(sizeof line) - 3) n = sizeof line - 3;
  line[n++] = '\r';
  line[n++] = '\n';
  // Opened per line so that nothing is lost when the process ends abruptly.
  UniqueFileHandle file(::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  DWORD written;
  ::WriteFile(file.get(), line, n, &written, nullptr);
}

void TracePhase(const char* name) {
  LARGE_INTEGER now, frequency;
  ::QueryPerformanceCounter(&now);
  ::QueryPerformanceFrequency(&frequency);
  // The counter is split into whole seconds and a remainder so that it is never multiplied by a
  // million whole. For example, a frequency of 10,000,000 and a count of 25,000,000 give 2 and
  // 5,000,000, and so 2,500,000 µs.
  long long seconds = now.QuadPart / frequency.QuadPart, rest = now.QuadPart % frequency.QuadPart;
  TraceLine("phase %s %lld", name, seconds * 1000000 + rest * 1000000 / frequency.QuadPart);
}

void TraceFailedCall(const char* call, const char* file, int line, const char* outcome) {
  // The folder and the file's name are enough to find it in the sources.
  const char* shown = file;
  int slashes = 0;
  // The path is scanned from its end for the second separator: "src/runtime/startup.cpp" shows as
  // "runtime/startup.cpp". A path with fewer than two separators is shown whole.
  for (const char* p = file + std::strlen(file); p > file; --p)
    if ((p[-1] == '/' || p[-1] == '\\') && ++slashes == 2) {
      shown = p;
      break;
    }
  // TraceLine's own system calls can overwrite the last error.
  DWORD lastError = ::GetLastError();  // the caller may still read it
  TraceLine("failed %s at %s:%d: %s", call, shown, line, outcome);
  ::SetLastError(lastError);
}

void TraceFailedCall(const char* call, const char* file, int line, bool isHresult, unsigned long code) {
  char outcome[32];
  std::snprintf(outcome, sizeof outcome, isHresult ? "hresult 0x%08lx" : "error %lu", code);
  TraceFailedCall(call, file, line, outcome);
}
#endif
