/*
 * Parses a PE file held as bytes. The constructor walks the DOS header, the NT signature, the file
 * header, the optional header and the section table, and records their offsets as it goes. It sets
 * `valid` only when every one of those structures fits inside the bytes. The other methods build
 * on those offsets: Directory reads a data directory in the 32- or 64-bit layout, and FileOffset
 * maps an RVA to a file offset through the section table. ImportedDlls and Resource follow their
 * directories through FileOffset. At returns null for any structure that would run past the end of
 * the bytes, which is how each step stops on truncated input.
 */
#include "tests/driver/pe_image.h"

#include <algorithm>
#include <cstring>

namespace driver {

PeImage::PeImage(std::string bytes) : bytes_(std::move(bytes)) {
  auto* dos = At<IMAGE_DOS_HEADER>(0);
  if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return;
  auto* signature = At<DWORD>(dos->e_lfanew);
  if (!signature || *signature != IMAGE_NT_SIGNATURE) return;
  // The file header follows the 4-byte signature: an e_lfanew of 0x80 puts it at 0x84.
  size_t fileHeaderAt = dos->e_lfanew + sizeof(DWORD);
  file_ = At<IMAGE_FILE_HEADER>(fileHeaderAt);
  if (!file_) return;
  optionalAt_ = fileHeaderAt + sizeof(IMAGE_FILE_HEADER);
  auto* magic = At<WORD>(optionalAt_);
  if (!magic) return;
  // Only the 64-bit magic selects the 64-bit layout; any other value is read as a 32-bit optional
  // header.
  if (*magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
    auto* optional = At<IMAGE_OPTIONAL_HEADER64>(optionalAt_);
    if (!optional) return;
    headers_.subsystem = optional->Subsystem;
  } else {
    auto* optional = At<IMAGE_OPTIONAL_HEADER32>(optionalAt_);
    if (!optional) return;
    headers_.subsystem = optional->Subsystem;
  }
  // Section headers start after the optional header size that the file header states, not after
  // sizeof either struct.
  sectionsAt_ = optionalAt_ + file_->SizeOfOptionalHeader;
  for (WORD i = 0; i < file_->NumberOfSections; ++i) {
    auto* s = At<IMAGE_SECTION_HEADER>(sectionsAt_ + i * sizeof(IMAGE_SECTION_HEADER));
    if (!s) return;
    // For example, a section with PointerToRawData 0x400 and SizeOfRawData 0x200 ends at 0x600;
    // imageEnd keeps the largest end over all sections.
    headers_.imageEnd = std::max<uint32_t>(headers_.imageEnd, s->PointerToRawData + s->SizeOfRawData);
  }
  // Reached only when every section header fits; each earlier return leaves the headers invalid.
  headers_.valid = true;
  headers_.machine = file_->Machine;
  headers_.magic = *magic;
  headers_.dll = file_->Characteristics & IMAGE_FILE_DLL;
}

const IMAGE_DATA_DIRECTORY* PeImage::Directory(int index) const {
  if (!headers_.valid) return nullptr;
  if (headers_.magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC)
    return &At<IMAGE_OPTIONAL_HEADER64>(optionalAt_)->DataDirectory[index];
  return &At<IMAGE_OPTIONAL_HEADER32>(optionalAt_)->DataDirectory[index];
}

std::optional<size_t> PeImage::FileOffset(DWORD rva) const {
  for (WORD i = 0; i < file_->NumberOfSections; ++i) {
    auto* s = At<IMAGE_SECTION_HEADER>(sectionsAt_ + i * sizeof(IMAGE_SECTION_HEADER));
    // Taking the larger of the virtual and raw sizes maps an RVA that falls in either span. For
    // example, VirtualAddress 0x1000, PointerToRawData 0x400 and rva 0x1010 give file offset
    // 0x410.
    DWORD size = std::max(s->Misc.VirtualSize, s->SizeOfRawData);
    if (rva >= s->VirtualAddress && rva < s->VirtualAddress + size) return rva - s->VirtualAddress + s->PointerToRawData;
  }
  return std::nullopt;
}

std::string PeImage::StringAt(DWORD rva) const {
  auto at = FileOffset(rva);
  // An RVA that no section covers, or that maps past the end of the bytes, gives an empty string.
  if (!at || *at >= bytes_.size()) return {};
  // strnlen is bounded by the remaining bytes, so a name with no terminator ends at the end of the
  // file.
  return std::string(bytes_.c_str() + *at, strnlen(bytes_.c_str() + *at, bytes_.size() - *at));
}

std::vector<std::string> PeImage::ImportedDlls() const {
  std::vector<std::string> names;
  const IMAGE_DATA_DIRECTORY* dir = Directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
  if (!dir) return names;
  // Import descriptors lie back to back; the list ends at one whose Name is 0, or at one that
  // would run past the bytes.
  for (auto at = FileOffset(dir->VirtualAddress); at; at = *at + sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
    auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(*at);
    if (!import || import->Name == 0) break;
    names.push_back(StringAt(import->Name));
  }
  return names;
}

// Entries of a resource directory: two DWORDs each, a name or id, then an
// offset from the resource base whose top bit marks a subdirectory.
std::optional<size_t> PeImage::Entry(size_t base, size_t directory, WORD id, bool any) const {
  auto* d = At<IMAGE_RESOURCE_DIRECTORY>(directory);
  if (!d) return std::nullopt;
  // Named entries come first and id entries after them; both kinds are scanned.
  size_t count = size_t(d->NumberOfNamedEntries) + d->NumberOfIdEntries;
  for (size_t i = 0; i < count; ++i) {
    auto* entry = At<DWORD[2]>(directory + sizeof(IMAGE_RESOURCE_DIRECTORY) + i * 8);
    if (!entry) return std::nullopt;
    bool named = (*entry)[0] & 0x80000000u;
    // With `any`, the first entry wins whatever its name. The top bit is cleared, so an entry
    // holding 0x80000020 with base 0x5000 gives 0x5020.
    if (any || (!named && (*entry)[0] == id)) return base + ((*entry)[1] & 0x7FFFFFFFu);
  }
  return std::nullopt;
}

std::optional<std::string> PeImage::Resource(WORD type, WORD id) const {
  const IMAGE_DATA_DIRECTORY* dir = Directory(IMAGE_DIRECTORY_ENTRY_RESOURCE);
  if (!dir || dir->Size == 0) return std::nullopt;
  auto base = FileOffset(dir->VirtualAddress);
  if (!base) return std::nullopt;
  // The tree has three levels, type then id then language; the first language found is taken.
  auto types = Entry(*base, *base, type, false);
  auto names = types ? Entry(*base, *types, id, false) : std::nullopt;
  auto languages = names ? Entry(*base, *names, 0, true) : std::nullopt;
  if (!languages) return std::nullopt;
  auto* data = At<IMAGE_RESOURCE_DATA_ENTRY>(*languages);
  // OffsetToData is an RVA, so it maps through the sections rather than from the resource base.
  auto at = data ? FileOffset(data->OffsetToData) : std::nullopt;
  // Data that would run past the end of the bytes is refused rather than cut short.
  if (!at || *at + data->Size > bytes_.size()) return std::nullopt;
  return bytes_.substr(*at, data->Size);
}

}  // namespace driver
