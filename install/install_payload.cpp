#include "install/install_payload.h"

#include <windows.h>


#include "app/globals.h"
#include "payload/payload_table.h"
#include "runtime/files.h"
#include "runtime/handle.h"
#include "runtime/text.h"
#include "runtime/trace.h"

namespace {

bool IsExistingFolder(const char* path) {
  DWORD attributes = ::GetFileAttributesW(WideFromText(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Record(InstallReport& report, const char* path, bool isFolder, uint32_t error) {
  VX_TRACE("InstallPayload failed: %s %s error %lu", isFolder ? "folder" : "file", path,
           static_cast<unsigned long>(error));
  report.failures.push_back({path, isFolder, error});
}

}  // namespace

InstallReport InstallPayload() {
  InstallReport report;
  // Each step joins its own path and frees it before the next begins.
  for (const char* folder : PayloadFolders) {
    OwnedText path(ConcatTexts({InstallRoot, folder}));
    uint32_t error = CreateFolder(path.get());
    if (error == ERROR_ALREADY_EXISTS && IsExistingFolder(path.get())) error = ERROR_SUCCESS;
    if (error) Record(report, path.get(), true, error);
  }
  for (const PayloadEntry& entry : PayloadTable) {
    OwnedText path(ConcatTexts({InstallRoot, entry.path}));
    if (uint32_t error = WriteBytesToFile(path.get(), {entry.block})) Record(report, path.get(), false, error);
  }
  return report;
}

std::string InstallFailureReason(uint32_t error) {
  UniqueLocalMemory<wchar_t> message;
  wchar_t* buffer = nullptr;
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  message.reset(buffer);
  std::string reason;
  if (n && message) {
    while (n && (buffer[n - 1] == L'\r' || buffer[n - 1] == L'\n' || buffer[n - 1] == L' ')) buffer[--n] = L'\0';
    OwnedText text(TextFromWide(buffer));
    reason = TextOrEmpty(text.get());
  }
  if (reason.empty()) reason = std::to_string(error);
  return reason;
}
