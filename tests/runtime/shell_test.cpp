#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/handle.h"
#include "runtime/memory.h"
#include "runtime/shell.h"
#include "runtime/text.h"
#include "tests/driver/paths.h"

namespace {

std::wstring TempFolder(const wchar_t* name) {
  wchar_t temp[MAX_PATH];
  ::GetTempPathW(MAX_PATH, temp);
  std::wstring folder = std::wstring(temp) + name;
  ::CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr))); }
  void TearDown() override { ::CoUninitialize(); }
};

TEST_F(ShellTest, DesktopFolderEndsWithABackslashAndExists) {
  long before = LiveBlockCount();
  {
    OwnedText desktop(GetSpecialFolder(kDesktopFolder));
    ASSERT_NE(desktop, nullptr);
    std::wstring path = WideFromText(desktop.get());
    EXPECT_EQ(path.back(), L'\\');
    EXPECT_NE(::GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
  }
  EXPECT_EQ(LiveBlockCount(), before);
}

TEST_F(ShellTest, ShortcutPointsAtTheTargetWithShowCommand5AndNothingElse) {
  std::wstring folder = TempFolder(L"vx shortcut");
  OwnedText link(TextFromWide((folder + L"\\Vantorix").c_str()));
  ASSERT_TRUE(CreateShortcut(link.get(), "C:\\Vantorix\\VxBox.exe"));

  std::wstring file = folder + L"\\Vantorix.lnk";
  ComPtr<IShellLinkW> shellLink;
  ASSERT_TRUE(SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                           shellLink.put_void())));
  ComPtr<IPersistFile> persist;
  ASSERT_TRUE(SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, persist.put_void())));
  ASSERT_TRUE(SUCCEEDED(persist->Load(file.c_str(), STGM_READ)));
  wchar_t text[MAX_PATH] = {};
  shellLink->GetPath(text, MAX_PATH, nullptr, 0);
  EXPECT_STREQ(text, L"C:\\Vantorix\\VxBox.exe");
  text[0] = L'x';
  shellLink->GetDescription(text, MAX_PATH);
  EXPECT_STREQ(text, L"");
  text[0] = L'x';
  shellLink->GetArguments(text, MAX_PATH);
  EXPECT_STREQ(text, L"");
  text[0] = L'x';
  shellLink->GetWorkingDirectory(text, MAX_PATH);
  EXPECT_STREQ(text, L"");

  // The show command as stored in the file's header.
  std::string bytes = driver::ReadWholeFile(file);
  ASSERT_GT(bytes.size(), 0x40u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0x3C]), SW_SHOW);
}

TEST_F(ShellTest, ProgramStartsByItsWholePathWithNoArgumentsInTheCurrentFolder) {
  std::wstring folder = TempFolder(L"vx run program");
  std::wstring program = folder + L"\\record start.exe";
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring source = self;
  source.resize(source.rfind(L'\\') + 1);
  ASSERT_TRUE(::CopyFileW((source + L"record_start.exe").c_str(), program.c_str(), FALSE));
  std::wstring record = folder + L"\\started.txt";
  ::DeleteFileW(record.c_str());

  wchar_t current[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, current);
  OwnedText path(TextFromWide(program.c_str()));
  ASSERT_TRUE(RunProgram(path.get(), true));

  std::string raw = driver::ReadWholeFile(record);
  std::wstring text(reinterpret_cast<const wchar_t*>(raw.data()), raw.size() / sizeof(wchar_t));
  EXPECT_EQ(text, L"\"" + program + L"\"\n" + current);
}

TEST_F(ShellTest, AMissingProgramFailsAtOnce) {
  EXPECT_FALSE(RunProgram("C:\\nowhere at all\\VxBox.exe", false));
  EXPECT_FALSE(RunProgram(nullptr, false));
}

}  // namespace
