// The desktop link of the finish button: where it goes, and that it goes
// nowhere when the user's desktop folder cannot be found or code page 936
// cannot name it.
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>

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
    ::GetCurrentDirectoryW(MAX_PATH, previousFolder_);
    here_ = driver::MakeFreshFolder(L"vx finishing");
    ASSERT_TRUE(::SetCurrentDirectoryW(here_.c_str()));
    desktop_ = DesktopFolder();
    ASSERT_FALSE(desktop_.empty());
    ::DeleteFileW((desktop_ + L"\\Vantorix.lnk").c_str());
  }
  void TearDown() override {
    ::SetCurrentDirectoryW(previousFolder_);
    ::DeleteFileW((desktop_ + L"\\Vantorix.lnk").c_str());
    ::CoUninitialize();
  }

  wchar_t previousFolder_[MAX_PATH] = {};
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

// The user's desktop folder named with a letter that code page 936 lacks,
// beside a folder of its look-alike name, for the length of a test.
class DesktopShortcutUnderALookAlike : public DesktopShortcut {
 protected:
  static constexpr wchar_t kShellFolders[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

  void SetUp() override {
    DesktopShortcut::SetUp();
    const std::wstring parent = driver::MakeFreshFolder(L"vx desktops");
    named_ = parent + L"\\Desk\xE2";
    lookAlike_ = parent + L"\\Deska";
    ASSERT_TRUE(::CreateDirectoryW(named_.c_str(), nullptr) && ::CreateDirectoryW(lookAlike_.c_str(), nullptr));
    DWORD size = sizeof previousValue_;
    ASSERT_EQ(::RegGetValueW(HKEY_CURRENT_USER, kShellFolders, L"Desktop", RRF_RT_ANY | RRF_NOEXPAND, &previousType_,
                             previousValue_, &size),
              ERROR_SUCCESS);
    previousSize_ = size;
    ASSERT_EQ(SetDesktopValue(REG_SZ, named_.c_str(), static_cast<DWORD>((named_.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    if (previousSize_) SetDesktopValue(previousType_, previousValue_, previousSize_);
    DesktopShortcut::TearDown();
  }

  static LSTATUS SetDesktopValue(DWORD type, const void* value, DWORD size) {
    return ::RegSetKeyValueW(HKEY_CURRENT_USER, kShellFolders, L"Desktop", type, value, size);
  }

  std::wstring named_, lookAlike_;
  // The Desktop value as it was, put back after the test.
  wchar_t previousValue_[MAX_PATH] = {};
  DWORD previousType_ = 0, previousSize_ = 0;
};

// A link in the look-alike folder would be a link where the person has no
// desktop: it is left undone, as when the desktop cannot be found.
TEST_F(DesktopShortcutUnderALookAlike, IsNotWrittenAnywhere) {
  wchar_t named[MAX_PATH] = {};
  ASSERT_TRUE(::SHGetSpecialFolderPathW(nullptr, named, CSIDL_DESKTOPDIRECTORY, FALSE));
  ASSERT_EQ(named, named_) << "the system does not name the moved desktop folder";

  long before = LiveBlockCount();
  CreateDesktopShortcut("C:");
  EXPECT_EQ(LiveBlockCount(), before);
  for (const std::wstring& folder : {named_, lookAlike_, here_, desktop_})
    EXPECT_FALSE(FileExists(folder + L"\\Vantorix.lnk")) << driver::Utf8FromWide(folder);
}

}  // namespace
