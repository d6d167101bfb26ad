/*
 * Tests the runtime's shell helpers, with COM started and stopped per test by the fixture. It
 * covers the desktop special folder, shortcut creation read back through the test driver, and
 * RunProgram. RunProgram starts a copy of record_start.exe, and the record that copy writes is
 * compared with the expected path and folder.
 */
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <string>

#include "runtime/memory.h"
#include "runtime/shell.h"
#include "runtime/text.h"
#include "tests/driver/files.h"
#include "tests/driver/paths.h"
#include "tests/driver/shortcut.h"

namespace {

class ShellTest : public ::testing::Test {
 protected:
  // An assertion failure here stops the test body from running without COM.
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
  std::wstring folder = driver::MakeFreshFolder(L"vx shortcut");
  OwnedText link(TextFromWide((folder + L"\\Vantorix").c_str()));
  // The link name has no extension; the saved file is expected to be Vantorix.lnk.
  ASSERT_TRUE(CreateShortcut(link.get(), "C:\\Vantorix\\VxBox.exe"));

  auto shortcut = driver::ReadShortcut(folder + L"\\Vantorix.lnk");
  ASSERT_TRUE(shortcut.has_value()) << "no link was saved";
  EXPECT_EQ(shortcut->target, L"C:\\Vantorix\\VxBox.exe");
  EXPECT_EQ(shortcut->description, L"");
  EXPECT_EQ(shortcut->arguments, L"");
  EXPECT_EQ(shortcut->folder, L"");
  // SW_SHOW is show command 5.
  EXPECT_EQ(shortcut->show, SW_SHOW);
}

TEST_F(ShellTest, ProgramStartsByItsWholePathWithNoArgumentsInTheCurrentFolder) {
  std::wstring folder = driver::MakeFreshFolder(L"vx run program");
  // The space in the name makes the quoting visible: the record must show the path within quotes.
  std::wstring program = folder + L"\\record start.exe";
  wchar_t self[MAX_PATH];
  ::GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring source = self;
  // record_start.exe is expected beside the test executable.
  source.resize(source.rfind(L'\\') + 1);
  ASSERT_TRUE(::CopyFileW((source + L"record_start.exe").c_str(), program.c_str(), FALSE));
  std::wstring record = folder + L"\\started.txt";

  // The child should inherit this folder, so it is read before the call.
  wchar_t current[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, current);
  OwnedText path(TextFromWide(program.c_str()));
  ASSERT_TRUE(RunProgram(path.get(), true));

  std::string raw = driver::ReadWholeFile(record);
  // record_start writes UTF-16 with no terminator, so the bytes are reinterpreted as wide
  // characters.
  std::wstring text(reinterpret_cast<const wchar_t*>(raw.data()), raw.size() / sizeof(wchar_t));
  EXPECT_EQ(text, L"\"" + program + L"\"\n" + current);
}

TEST_F(ShellTest, AMissingProgramFailsAtOnce) {
  EXPECT_FALSE(RunProgram("C:\\nowhere at all\\VxBox.exe", false));
  // A null path fails too.
  EXPECT_FALSE(RunProgram(nullptr, false));
}

}  // namespace
