/*
 * Finds the opened-address record from VX_OPENED_LOG, whose value is a Unix path, and deletes it
 * so a test starts from an empty record.
 */
#include "tests/driver/stand_ins.h"

#include <windows.h>

#include "tests/driver/paths.h"

namespace driver {

std::wstring OpenedLogPath() {
  wchar_t value[MAX_PATH * 2];
  DWORD n = ::GetEnvironmentVariableW(L"VX_OPENED_LOG", value, MAX_PATH * 2);
  // 0 means the variable is unset. A result at or above the buffer size means the value did not
  // fit; both give an empty path.
  if (n == 0 || n >= MAX_PATH * 2) return {};
  return WindowsPathFromUnix(Utf8FromWide(std::wstring(value, n)));
}

void ClearOpenedLog() {
  std::wstring path = OpenedLogPath();
  if (!path.empty()) ::DeleteFileW(path.c_str());
}

}  // namespace driver
