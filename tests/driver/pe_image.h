#pragma once
// A program or DLL file read through its PE headers, as the loader reads them.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace driver {

struct PeHeaders {
  bool valid = false;  // "MZ", then "PE\0\0" at e_lfanew, then a whole optional header
  uint16_t machine = 0;
  uint16_t magic = 0;  // IMAGE_NT_OPTIONAL_HDR32_MAGIC or ..._HDR64_MAGIC
  uint16_t subsystem = 0;
  bool dll = false;
  uint32_t imageEnd = 0;  // where the last section's raw data ends
};

class PeImage {
 public:
  explicit PeImage(std::string bytes);

  const PeHeaders& Headers() const { return headers_; }
  // The DLLs named by the import directory, as written there.
  std::vector<std::string> ImportedDlls() const;
  // The bytes of resource type/id in its first language, if present.
  std::optional<std::string> Resource(WORD type, WORD id) const;

 private:
  template <class T>
  const T* At(size_t offset) const {
    if (offset + sizeof(T) > bytes_.size()) return nullptr;
    return reinterpret_cast<const T*>(bytes_.data() + offset);
  }
  const IMAGE_DATA_DIRECTORY* Directory(int index) const;
  std::optional<size_t> FileOffset(DWORD rva) const;
  std::string StringAt(DWORD rva) const;
  std::optional<size_t> Entry(size_t base, size_t directory, WORD id, bool any) const;

  std::string bytes_;
  PeHeaders headers_;
  const IMAGE_FILE_HEADER* file_ = nullptr;
  size_t optionalAt_ = 0;
  size_t sectionsAt_ = 0;
};

}  // namespace driver
