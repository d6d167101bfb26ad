// The shipped program is what it must be: a 32-bit GUI program for x86 that
// needs nothing beside the system's own DLLs and asks for no elevation. Read
// from the file's PE headers, as the loader reads them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "tests/driver/files.h"
#include "tests/driver/paths.h"
#include "tests/driver/pe_image.h"

namespace driver {
namespace {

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
    ASSERT_TRUE(image_->Headers().valid) << "not a PE file";
  }
  std::wstring path_;
  std::optional<PeImage> image_;
};

TEST_F(Product, IsA32BitGuiProgramForX86) {
  const PeHeaders& headers = image_->Headers();
  EXPECT_EQ(headers.machine, IMAGE_FILE_MACHINE_I386);
  EXPECT_EQ(headers.magic, IMAGE_NT_OPTIONAL_HDR32_MAGIC);
  EXPECT_EQ(headers.subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
  EXPECT_FALSE(headers.dll);
}

// Statically linked: a clean Windows has no MinGW runtime DLLs.
TEST_F(Product, ImportsOnlySystemDlls) {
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
  auto manifest = image_->Resource(24 /* RT_MANIFEST */, 1 /* for a program */);
  ASSERT_TRUE(manifest.has_value()) << "no manifest resource";
  EXPECT_NE(manifest->find("<requestedExecutionLevel level=\"asInvoker\""), std::string::npos) << *manifest;
  EXPECT_EQ(manifest->find("requireAdministrator"), std::string::npos);
  EXPECT_EQ(manifest->find("highestAvailable"), std::string::npos);
}

}  // namespace
}  // namespace driver
