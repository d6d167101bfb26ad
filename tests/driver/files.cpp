/*
 * Holds file helpers for tests, built directly on Win32 calls, with handles closed by
 * UniqueFileHandle and UniqueFindHandle. FileEquals combines FileExists, IsFolder and
 * ReadWholeFile, and DeleteTree recurses through FolderEntries.
 */
#include "tests/driver/files.h"

#include <windows.h>

#include "runtime/handle.h"

namespace driver {

bool FileExists(const std::wstring& path) {
  return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(const std::wstring& path) {
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadWholeFile(const std::wstring& path) {
  // Shared for writing: the program under test may still be appending.
  UniqueFileHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return {};
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  return bytes;
}

bool WriteWholeFile(const std::wstring& path, std::string_view bytes) {
  // Share mode 0 keeps other openers out while writing, and CREATE_ALWAYS empties an existing file
  // first.
  UniqueFileHandle file(
      ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  // The count check treats a short write as failure, even when WriteFile itself succeeds.
  return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool FileEquals(const std::wstring& path, std::string_view bytes) {
  // An unreadable file reads as empty: it must not pass for an empty one.
  return FileExists(path) && !IsFolder(path) && ReadWholeFile(path) == bytes;
}

std::vector<std::wstring> FolderEntries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  // A missing or unreadable folder makes FindFirstFileW fail, which gives an empty list.
  UniqueFindHandle search(::FindFirstFileW((folder + L"\\*").c_str(), &found));
  if (!search) return names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(search.get(), &found));
  return names;
}

void DeleteTree(const std::wstring& path) {
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return;
  // Read-only, hidden and system files refuse to be deleted until cleared.
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(path.c_str());
    return;
  }
  ::SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  for (const std::wstring& name : FolderEntries(path)) DeleteTree(path + L"\\" + name);
  ::RemoveDirectoryW(path.c_str());
}

}  // namespace driver
