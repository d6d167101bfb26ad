/*
 * Converts between UTF-8 and UTF-16 and maps Unix paths to Windows paths, preferring Wine's own
 * conversion looked up at run time in kernel32. It also makes uniquely named folders under the
 * temporary folder.
 */
#include "tests/driver/paths.h"

#include <windows.h>

#include <atomic>

namespace driver {

namespace {
// Wine's own conversion, exported by its kernel32; absent on Windows.
using ToDosFn = wchar_t*(__cdecl*)(const char*);

template <class Fn>
Fn WineExport(const char* name) {
  // GetProcAddress gives null when the export is absent, so callers test the returned pointer.
  return reinterpret_cast<Fn>(
      reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
}
}  // namespace

std::wstring WideFromUtf8(const std::string& utf8) {
  if (utf8.empty()) return {};
  // The first call measures the length and the second converts. Empty input returns early because
  // a zero length makes the conversion fail.
  int n = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(n, L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8FromWide(const std::wstring& wide) {
  if (wide.empty()) return {};
  int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                nullptr, nullptr);
  std::string utf8(n, '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                        nullptr, nullptr);
  return utf8;
}

std::wstring WindowsPathFromUnix(const std::string& unixPath) {
  // Anything not starting with '/' is taken as a Windows path already and is only re-encoded.
  if (unixPath.empty() || unixPath[0] != '/') return WideFromUtf8(unixPath);
  if (auto toDos = WineExport<ToDosFn>("wine_get_dos_file_name")) {
    if (wchar_t* dos = toDos(unixPath.c_str())) {
      std::wstring result(dos);
      ::HeapFree(::GetProcessHeap(), 0, dos);
      return result;
    }
  }
  // Fallback mapping: "/tmp/a" becomes "Z:\tmp\a".
  std::wstring path = L"Z:" + WideFromUtf8(unixPath);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

std::wstring MakeFreshFolder(const std::wstring& prefix) {
  static std::atomic<unsigned> counter{0};
  wchar_t temp[MAX_PATH];
  DWORD n = ::GetTempPathW(MAX_PATH, temp);
  std::wstring base(temp, n);
  if (!base.empty() && base.back() != L'\\') base += L'\\';
  for (;;) {
    // The name joins prefix, process id, tick count and a counter shared by all threads, so two
    // calls in the same tick still differ.
    std::wstring folder = base + prefix + L"-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                          std::to_wstring(::GetTickCount()) + L"-" + std::to_wstring(counter++);
    if (::CreateDirectoryW(folder.c_str(), nullptr)) return folder;
    // On a name clash the loop tries again with the next counter value. Any other failure gives an
    // empty path.
    if (::GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
}

std::wstring FreshFilePath(const std::wstring& name) { return MakeFreshFolder(L"vx") + L"\\" + name; }

}  // namespace driver
