// Started by the shell tests: records how it was started in "started.txt"
// beside itself (its command line, then its current folder), then ends.
#include <windows.h>

#include <string>

#include "runtime/handle.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring record = self;
  record.resize(record.rfind(L'\\') + 1);
  record += L"started.txt";
  wchar_t current[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, current);
  std::wstring text = std::wstring(::GetCommandLineW()) + L"\n" + current;
  UniqueFileHandle file(
      ::CreateFileW(record.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written;
  ::WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size() * sizeof(wchar_t)), &written, nullptr);
  return 0;
}
