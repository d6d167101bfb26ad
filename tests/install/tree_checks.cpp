/*
 * Win32 file helpers for the install tests: reading and writing whole files, comparing contents,
 * listing folders, deleting trees and finding the install's leftover new files. Failures come back
 * as an empty optional, false, or an empty list rather than as errors.
 */
#include "tests/install/tree_checks.h"

#include <cstring>

#include "runtime/text.h"

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::wstring& path) {
  // Opening with read and write sharing lets a file that another handle is writing still be read.
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  // Sized from GetFileSize's low 32 bits; the high part is not asked for.
  std::vector<uint8_t> bytes(::GetFileSize(file, nullptr));
  DWORD read = 0;
  if (!bytes.empty()) ::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
  ::CloseHandle(file);
  // Trimmed to the bytes actually read, so a failed ReadFile leaves an empty vector rather than
  // zeros.
  bytes.resize(read);
  return bytes;
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
  // CREATE_ALWAYS replaces any existing file and truncates it to the new text.
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // A short write counts as failure even when WriteFile itself succeeds.
  bool ok = ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size();
  ::CloseHandle(file);
  return ok;
}

bool FileEquals(const std::wstring& path, const ByteBlock* block) {
  auto bytes = ReadWholeFile(path);
  // The lengths are compared before memcmp, so memcmp only runs over a range both buffers hold;
  // block must not be null.
  return bytes && bytes->size() == block->length && std::memcmp(bytes->data(), block->Bytes(), block->length) == 0;
}

bool FileEquals(const std::wstring& path, const std::string& expected) {
  auto bytes = ReadWholeFile(path);
  // Compared as std::string, so zero bytes and length both count.
  return bytes && std::string(bytes->begin(), bytes->end()) == expected;
}

bool IsFolder(const std::wstring& path) {
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::wstring> FolderEntries(const std::wstring& folder) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  // The "\*" pattern lists the folder's entries; a missing folder gives an empty list.
  HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

// Depth first: contents go before their folder, because RemoveDirectoryW only removes empty
// folders. Attributes are reset before each delete so that read-only, hidden or system files go
// too; errors are ignored.
void RemoveTree(const std::wstring& path) {
  if (IsFolder(path)) {
    for (const std::wstring& name : FolderEntries(path)) RemoveTree(path + L"\\" + name);
    ::RemoveDirectoryW(path.c_str());
  } else {
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(path.c_str());
  }
}

std::vector<std::wstring> LeftOverNewFiles(const std::wstring& product) {
  std::vector<std::wstring> found;
  for (const wchar_t* sub : {L"", L"\\Data", L"\\Data\\Preview"})
    for (const std::wstring& name : FolderEntries(product + sub))
      if (name.rfind(L"~vx", 0) == 0) found.push_back(product + sub + L"\\" + name);
  return found;
}

std::wstring Wide(const std::string& text) { return WideFromText(text.c_str()); }
