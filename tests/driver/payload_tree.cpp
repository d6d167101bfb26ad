/*
 * Checks an installed tree against the payload tables built into the tests and reports the first
 * difference as UTF-8 text.
 */
#include "tests/driver/payload_tree.h"

#include "payload/payload_table.h"
#include "runtime/text.h"
#include "tests/driver/files.h"
#include "tests/driver/paths.h"

namespace driver {

// A view over the block's bytes, valid only while the block lives.
std::string_view BytesOf(const ByteBlock* block) {
  return {reinterpret_cast<const char*>(block->Bytes()), block->length};
}

std::string DifferenceFromPayload(const std::wstring& root) {
  for (const char* folder : PayloadFolders) {
    // Table paths are appended directly to root, so they carry their leading separator.
    std::wstring path = root + WideFromText(folder);
    if (!IsFolder(path)) return "missing folder " + Utf8FromWide(path);
  }
  for (const wchar_t* empty : {L"Frame", L"Interface", L"Load", L"Skin"}) {
    std::wstring path = root + L"\\Vantorix\\Data\\" + empty;
    // A folder that cannot be read also counts as empty here.
    if (!FolderEntries(path).empty()) return "not empty: " + Utf8FromWide(path);
  }
  for (const PayloadEntry& entry : PayloadTable) {
    std::wstring path = root + WideFromText(entry.path);
    // FileEquals also fails for a missing file or a folder at that path.
    if (!FileEquals(path, BytesOf(entry.block))) return "differs: " + Utf8FromWide(path);
  }
  return {};
}

}  // namespace driver
