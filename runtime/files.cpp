#include "runtime/files.h"

#include <windows.h>

#include <string>

#include "runtime/check.h"
#include "runtime/handle.h"
#include "runtime/text.h"

namespace {

constexpr DWORD kRefusedAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                     FILE_ATTRIBUTE_DIRECTORY;

// A rename would replace what a truncating open refuses, so the old file is
// checked first: its attributes, and that nobody else holds it open.
DWORD CheckReplaceable(const std::wstring& path, DWORD attributes) {
  if (attributes == INVALID_FILE_ATTRIBUTES) return ERROR_SUCCESS;
  if (attributes & kRefusedAttributes) return ERROR_ACCESS_DENIED;
  UniqueFileHandle old(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                     nullptr));
  if (!old) {
    DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
  }
  return ERROR_SUCCESS;
}

// New files are named ~vxNNNN beside their target, so that their paths are no
// longer than any of the product's. The numbers run on through the process,
// from a start of its own.
unsigned& LastNewFileNumber() {
  static unsigned last = ::GetCurrentProcessId() * 7919u;
  return last;
}

std::wstring NewFileBeside(const std::wstring& path, unsigned number) {
  size_t slash = path.find_last_of(L"\\/");
  std::wstring folder = slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
  if (folder.empty() && path.size() >= 2 && path[1] == L':') folder = path.substr(0, 2);
  wchar_t name[16];
  ::wsprintfW(name, L"~vx%04x", number & 0xFFFF);
  return folder + name;
}

// CREATE_NEW never takes over a file that exists: a name that is taken is
// passed over.
UniqueFileHandle CreateNewBeside(const std::wstring& path, std::wstring& newPath, DWORD& error) {
  for (int attempt = 0; attempt < 64; ++attempt) {
    newPath = NewFileBeside(path, ++LastNewFileNumber());
    UniqueFileHandle file = VX_CHECK_EXPECTING(
        UniqueFileHandle(::CreateFileW(newPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                                       nullptr)),
        ERROR_FILE_EXISTS);
    if (file) return file;
    error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
  }
  return UniqueFileHandle();
}

// One WriteFile per block; a full disk may report success with fewer bytes
// written, so only the count tells.
DWORD WriteBlocks(HANDLE file, std::initializer_list<const ByteBlock*> blocks) {
  for (const ByteBlock* block : blocks) {
    if (!block || block->length == 0) continue;
    DWORD written = 0;
    if (!VX_CHECK(::WriteFile(file, block->Bytes(), block->length, &written, nullptr))) return ::GetLastError();
    if (written != block->length) return ERROR_DISK_FULL;
  }
  return ERROR_SUCCESS;
}

// Writes the blocks and closes the file; a file that could not be written
// whole is deleted again.
DWORD Fill(UniqueFileHandle file, const std::wstring& path, std::initializer_list<const ByteBlock*> blocks) {
  DWORD error = WriteBlocks(file.get(), blocks);
  if (!error && !::CloseHandle(file.release())) error = ::GetLastError();
  file.reset();
  if (error) ::DeleteFileW(path.c_str());
  return error;
}

}  // namespace

uint32_t CreateFolder(const char* path) {
  std::wstring wide = WideFromText(path);
  // A folder that is there already is for the caller to judge, not a fault.
  if (VX_CHECK_EXPECTING(::CreateDirectoryW(wide.c_str(), nullptr), ERROR_ALREADY_EXISTS)) return ERROR_SUCCESS;
  return ::GetLastError();
}

uint32_t WriteBytesToFile(const char* path, std::initializer_list<const ByteBlock*> blocks) {
  if (IsEmptyText(path)) return ERROR_INVALID_NAME;
  std::wstring target = WideFromText(path);
  DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = ::GetLastError();
    if (error != ERROR_FILE_NOT_FOUND) return error;
    // Nothing there to keep: the file is made where it belongs.
    UniqueFileHandle file = VX_CHECK_EXPECTING(
        UniqueFileHandle(
            ::CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)),
        ERROR_FILE_EXISTS);
    if (file) return Fill(std::move(file), target, blocks);
    error = ::GetLastError();
    if (error != ERROR_FILE_EXISTS) return error;
    attributes = ::GetFileAttributesW(target.c_str());  // it came meanwhile: replaced like any other
  }
  if (DWORD error = CheckReplaceable(target, attributes)) return error;

  std::wstring newPath;
  DWORD error = ERROR_SUCCESS;
  UniqueFileHandle file = CreateNewBeside(target, newPath, error);
  if (!file) return error;
  if ((error = Fill(std::move(file), newPath, blocks))) return error;
  if (!VX_CHECK(::MoveFileExW(newPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING))) {
    error = ::GetLastError();
    ::DeleteFileW(newPath.c_str());
  }
  return error;
}

std::vector<std::string> NextNewFilesBeside(const char* path, int count) {
  std::wstring target = WideFromText(path);
  std::vector<std::string> paths;
  for (int i = 1; i <= count; ++i) {
    OwnedText newPath(TextFromWide(NewFileBeside(target, LastNewFileNumber() + i).c_str()));
    paths.push_back(TextOrEmpty(newPath.get()));
  }
  return paths;
}
