// The shipped program is what it must be: a 32-bit GUI program for x86 that
// needs nothing beside the system's own DLLs and asks for no elevation. Read
// from the file's PE headers, as the loader reads them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "tests/driver/paths.h"

namespace driver {
namespace {

class PeImage {
 public:
  explicit PeImage(std::string bytes) : bytes_(std::move(bytes)) {
    auto* dos = At<IMAGE_DOS_HEADER>(0);
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE) return;
    auto* signature = At<DWORD>(dos->e_lfanew);
    if (!signature || *signature != IMAGE_NT_SIGNATURE) return;
    size_t fileHeaderAt = dos->e_lfanew + sizeof(DWORD);
    file_ = At<IMAGE_FILE_HEADER>(fileHeaderAt);
    if (!file_) return;
    optional_ = At<IMAGE_OPTIONAL_HEADER32>(fileHeaderAt + sizeof(IMAGE_FILE_HEADER));
    sectionsAt_ = fileHeaderAt + sizeof(IMAGE_FILE_HEADER) + file_->SizeOfOptionalHeader;
  }

  bool Valid() const { return file_ && optional_; }
  const IMAGE_FILE_HEADER& File() const { return *file_; }
  // Only meaningful when Magic() is the 32-bit one.
  const IMAGE_OPTIONAL_HEADER32& Optional() const { return *optional_; }
  WORD Magic() const { return optional_->Magic; }

  std::vector<std::string> ImportedDlls() const {
    std::vector<std::string> names;
    const IMAGE_DATA_DIRECTORY& dir = Optional().DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    auto at = FileOffset(dir.VirtualAddress);
    for (; at; at = *at + sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
      auto* import = At<IMAGE_IMPORT_DESCRIPTOR>(*at);
      if (!import || import->Name == 0) break;
      names.push_back(StringAt(import->Name));
    }
    return names;
  }

  // The bytes of resource type/id (first language), if present.
  std::optional<std::string> Resource(WORD type, WORD id) const {
    const IMAGE_DATA_DIRECTORY& dir = Optional().DataDirectory[IMAGE_DIRECTORY_ENTRY_RESOURCE];
    auto base = FileOffset(dir.VirtualAddress);
    if (!base || dir.Size == 0) return std::nullopt;
    auto types = Find(*base, *base, type);
    auto names = types ? Find(*base, *types, id) : std::nullopt;
    auto languages = names ? First(*base, *names) : std::nullopt;
    if (!languages) return std::nullopt;
    auto* data = At<IMAGE_RESOURCE_DATA_ENTRY>(*languages);
    auto at = data ? FileOffset(data->OffsetToData) : std::nullopt;
    if (!at || *at + data->Size > bytes_.size()) return std::nullopt;
    return bytes_.substr(*at, data->Size);
  }

 private:
  template <class T>
  const T* At(size_t offset) const {
    if (offset + sizeof(T) > bytes_.size()) return nullptr;
    return reinterpret_cast<const T*>(bytes_.data() + offset);
  }

  std::optional<size_t> FileOffset(DWORD rva) const {
    for (WORD i = 0; i < file_->NumberOfSections; ++i) {
      auto* s = At<IMAGE_SECTION_HEADER>(sectionsAt_ + i * sizeof(IMAGE_SECTION_HEADER));
      if (!s) return std::nullopt;
      DWORD size = std::max(s->Misc.VirtualSize, s->SizeOfRawData);
      if (rva >= s->VirtualAddress && rva < s->VirtualAddress + size)
        return rva - s->VirtualAddress + s->PointerToRawData;
    }
    return std::nullopt;
  }

  std::string StringAt(DWORD rva) const {
    auto at = FileOffset(rva);
    if (!at || *at >= bytes_.size()) return {};
    return std::string(bytes_.c_str() + *at, strnlen(bytes_.c_str() + *at, bytes_.size() - *at));
  }

  // Entries of a resource directory: two DWORDs each, a name or id, then an
  // offset from the resource base whose top bit marks a subdirectory.
  std::optional<size_t> Entry(size_t base, size_t directory, WORD id, bool any) const {
    auto* d = At<IMAGE_RESOURCE_DIRECTORY>(directory);
    if (!d) return std::nullopt;
    size_t count = size_t(d->NumberOfNamedEntries) + d->NumberOfIdEntries;
    for (size_t i = 0; i < count; ++i) {
      auto* entry = At<DWORD[2]>(directory + sizeof(IMAGE_RESOURCE_DIRECTORY) + i * 8);
      if (!entry) return std::nullopt;
      bool named = (*entry)[0] & 0x80000000u;
      if (any || (!named && (*entry)[0] == id)) return base + ((*entry)[1] & 0x7FFFFFFFu);
    }
    return std::nullopt;
  }
  std::optional<size_t> Find(size_t base, size_t directory, WORD id) const { return Entry(base, directory, id, false); }
  std::optional<size_t> First(size_t base, size_t directory) const { return Entry(base, directory, 0, true); }

  std::string bytes_;
  const IMAGE_FILE_HEADER* file_ = nullptr;
  const IMAGE_OPTIONAL_HEADER32* optional_ = nullptr;
  size_t sectionsAt_ = 0;
};

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

class Product : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = WindowsPathFromUnix(VX_PRODUCT_EXE);
    ASSERT_TRUE(FileExists(path_)) << VX_PRODUCT_EXE << " is missing: build the i686 tree first";
    image_.emplace(ReadWholeFile(path_));
    ASSERT_TRUE(image_->Valid()) << "not a PE file";
  }
  std::wstring path_;
  std::optional<PeImage> image_;
};

TEST_F(Product, IsA32BitGuiProgramForX86) {
  EXPECT_EQ(image_->File().Machine, IMAGE_FILE_MACHINE_I386);
  ASSERT_EQ(image_->Magic(), IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  EXPECT_EQ(image_->Optional().Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  EXPECT_FALSE(image_->File().Characteristics & IMAGE_FILE_DLL);
}

// Statically linked: a clean Windows has no MinGW runtime DLLs.
TEST_F(Product, ImportsOnlySystemDlls) {
  ASSERT_EQ(image_->Magic(), IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  const std::vector<std::string> system = {
      "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "gdiplus.dll", "imm32.dll",
      "kernel32.dll", "msvcrt.dll",   "ole32.dll",    "oleaut32.dll", "shell32.dll", "shlwapi.dll",
      "user32.dll",   "uxtheme.dll",  "version.dll",  "winmm.dll"};
  std::vector<std::string> dlls = image_->ImportedDlls();
  EXPECT_FALSE(dlls.empty());
  for (const std::string& dll : dlls)
    EXPECT_NE(std::find(system.begin(), system.end(), Lower(dll)), system.end()) << dll << " is not a system DLL";
}

TEST_F(Product, CarriesAManifestThatAsksForNoElevation) {
  ASSERT_EQ(image_->Magic(), IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  auto manifest = image_->Resource(24 /* RT_MANIFEST */, 1 /* for a program */);
  ASSERT_TRUE(manifest.has_value()) << "no manifest resource";
  EXPECT_NE(manifest->find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << *manifest;
  EXPECT_EQ(manifest->find("requireAdministrator"), std::string::npos);
  EXPECT_EQ(manifest->find("highestAvailable"), std::string::npos);
}

}  // namespace
}  // namespace driver
