// The desktop link of the finish button: where it goes, and that it goes
// nowhere when the user's desktop folder cannot be found.
#include <windows.h>
#include <objbase.h>

#include <gtest/gtest.h>

#include <string>

#include "install/finishing_actions.h"
#include "runtime/handle.h"
#include "runtime/memory.h"
#include "runtime/shell.h"
#include "runtime/text.h"
#include "tests/driver/files.h"
#include "tests/driver/paths.h"

namespace {

using driver::FileExists;

std::wstring DesktopFolder() {
  OwnedText desktop(GetSpecialFolder(kDesktopFolder));
  std::wstring path = WideFromText(desktop.get());
  if (!path.empty()) path.pop_back();  // the trailing backslash
  return path;
}

// Runs in a fresh current folder of its own, where a link made from an empty
// desktop path would land, and puts the old current folder back.
class DesktopShortcut : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    ::GetCurrentDirectoryW(MAX_PATH, previous_);
    here_ = driver::MakeFreshFolder(L"vx finishing");
    ASSERT_TRUE(::SetCurrentDirectoryW(here_.c_str()));
    desktop_ = DesktopFolder();
    ASSERT_FALSE(desktop_.empty());
    ::DeleteFileW((desktop_ + L"\\Vantorix.lnk").c_str());
  }
  void TearDown() override {
    ::SetCurrentDirectoryW(previous_);
    ::DeleteFileW((desktop_ + L"\\Vantorix.lnk").c_str());
    ::CoUninitialize();
  }

  wchar_t previous_[MAX_PATH] = {};
  std::wstring here_, desktop_;
};

TEST_F(DesktopShortcut, GoesIntoTheDesktopFolder) {
  long before = LiveBlockCount();
  CreateDesktopShortcut("C:");
  EXPECT_TRUE(FileExists(desktop_ + L"\\Vantorix.lnk"));
  EXPECT_FALSE(FileExists(here_ + L"\\Vantorix.lnk"));
  EXPECT_EQ(LiveBlockCount(), before);
}

// The system cannot name a desktop folder that is not there: the lookup fails
// for real, and no link is written anywhere.
TEST_F(DesktopShortcut, IsNotWrittenWhenTheDesktopFolderCannotBeFound) {
  const std::wstring away = desktop_ + L" away";
  ASSERT_TRUE(::MoveFileW(desktop_.c_str(), away.c_str()));
  ScopeGuard putBack([&] { ::MoveFileW(away.c_str(), desktop_.c_str()); });
  ASSERT_EQ(OwnedText(GetSpecialFolder(kDesktopFolder)), nullptr) << "the lookup still finds a desktop";

  long before = LiveBlockCount();
  CreateDesktopShortcut("C:");
  EXPECT_EQ(LiveBlockCount(), before);
  EXPECT_FALSE(FileExists(here_ + L"\\Vantorix.lnk"));
  EXPECT_FALSE(FileExists(away + L"\\Vantorix.lnk"));
  EXPECT_FALSE(FileExists(desktop_ + L"\\Vantorix.lnk"));
}

}  // namespace
