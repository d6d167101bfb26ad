#include "install/install_payload.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "payload/payload_table.h"
#include "runtime/error_text.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "runtime/trace.h"

namespace {

bool IsExistingFolder(const std::wstring& path) {
  DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// 0 when the folder is there afterwards, whoever made it.
uint32_t MakeFolder(const char* path) {
  uint32_t error = CreateFolder(path);
  if (error == ERROR_ALREADY_EXISTS && IsExistingFolder(WideFromText(path))) error = ERROR_SUCCESS;
  return error;
}

void Record(InstallReport& report, const char* path, bool isFolder, uint32_t error) {
  VX_TRACE("InstallPayload failed: %s %s error %lu", isFolder ? "folder" : "file", path,
           static_cast<unsigned long>(error));
  report.failures.push_back({path, isFolder, error});
}

// Length of the part of a full path that names its drive ("D:") or share
// ("\\server\share"); 0 for any other path.
size_t TopLength(const std::wstring& path) {
  if (path.size() >= 2 && path[1] == L':') return 2;
  if (path.compare(0, 2, L"\\\\") != 0) return 0;
  size_t share = path.find(L'\\', 2);
  if (share == std::wstring::npos) return 0;
  size_t end = path.find(L'\\', share + 1);
  return end == std::wstring::npos ? path.size() : end;
}

// The drive or share must be there; each folder below it up to the root is
// made where missing. Split as UTF-16: a code page 936 character may hold the
// backslash's byte.
bool MakeRootFolders(const char* root, InstallReport& report) {
  std::wstring path = WideFromText(root);
  size_t top = TopLength(path);
  if (top == 0) return true;
  std::wstring topFolder = path.substr(0, top) + L"\\";
  if (!IsExistingFolder(topFolder)) {
    DWORD error = ::GetLastError();
    OwnedText name(TextFromWide(topFolder.c_str()));
    Record(report, name.get(), true, error ? error : ERROR_PATH_NOT_FOUND);
    return false;
  }
  std::vector<std::wstring> made;
  for (size_t end = top; end < path.size();) {
    end = std::min(path.find(L'\\', end + 1), path.size());
    std::wstring level = path.substr(0, end);
    if (level.back() == L'\\' || IsExistingFolder(level)) continue;
    OwnedText name(TextFromWide(level.c_str()));
    if (uint32_t error = MakeFolder(name.get())) {
      Record(report, name.get(), true, error);
      for (auto it = made.rbegin(); it != made.rend(); ++it) ::RemoveDirectoryW(it->c_str());
      return false;
    }
    made.push_back(level);
  }
  return true;
}

}  // namespace

InstallReport InstallPayload(const char* root) {
  InstallReport report;
  if (!MakeRootFolders(root, report)) return report;
  // Each step joins its own path and frees it before the next begins.
  for (const char* folder : PayloadFolders) {
    OwnedText path(ConcatTexts({root, folder}));
    if (uint32_t error = MakeFolder(path.get())) Record(report, path.get(), true, error);
  }
  for (const PayloadEntry& entry : PayloadTable) {
    OwnedText path(ConcatTexts({root, entry.path}));
    if (uint32_t error = WriteBytesToFile(path.get(), {entry.block})) Record(report, path.get(), false, error);
  }
  return report;
}

std::string InstallFailureReason(uint32_t error) {
  std::string reason = SystemErrorText(error);
  return reason.empty() ? std::to_string(error) : reason;
}
