// The rules for a root typed into the folder page's edit box.
#include <gtest/gtest.h>

#include <string>

#include "install/install_root.h"
#include "runtime/text.h"

namespace {

struct Case {
  std::wstring typed;
  RootProblem problem;
  std::wstring root;  // when there is no problem
};

std::string AsciiWithQuestionMarks(const std::wstring& wide) {
  std::string out;
  for (wchar_t c : wide) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

TEST(InstallRoot, TypedRootsAreMadeFullOrRefused) {
  const std::wstring longest = L"C:\\" + std::wstring(LongestInstallRoot() - 3, L'a');
  const Case cases[] = {
      // Made full.
      {L"C:\\Games", RootProblem::None, L"C:\\Games"},
      {L"  D:\\My Games  ", RootProblem::None, L"D:\\My Games"},
      {L"\x3000" L"D:\\Games\t", RootProblem::None, L"D:\\Games"},
      {L"C:\\Games\\", RootProblem::None, L"C:\\Games"},
      {L"D:\\", RootProblem::None, L"D:"},
      {L"C:", RootProblem::None, L"C:"},
      {L"d:", RootProblem::None, L"D:"},
      {L"C:/Games/Test/", RootProblem::None, L"C:\\Games\\Test"},
      {L"C:\\\\Games\\\\\\Test", RootProblem::None, L"C:\\Games\\Test"},
      {L"C:\\Games\\.\\Old\\..\\New", RootProblem::None, L"C:\\Games\\New"},
      {L"C:\\..\\..\\Games", RootProblem::None, L"C:\\Games"},
      {L"C:\\Games.\\Test ", RootProblem::None, L"C:\\Games\\Test"},
      {L"\\\\?\\C:\\Games2", RootProblem::None, L"C:\\Games2"},
      {L"\\\\?\\UNC\\server\\share\\Games", RootProblem::None, L"\\\\server\\share\\Games"},
      {L"\\\\server\\share", RootProblem::None, L"\\\\server\\share"},
      {L"//server/share/Games/", RootProblem::None, L"\\\\server\\share\\Games"},
      {L"\\\\server\\share\\..\\..", RootProblem::None, L"\\\\server\\share"},
      {L"C:\\游戏\\测试", RootProblem::None, L"C:\\游戏\\测试"},
      {L"C:\\CONSOLE\\NULL\\COM10", RootProblem::None, L"C:\\CONSOLE\\NULL\\COM10"},
      {longest, RootProblem::None, longest},
      // Nothing typed.
      {L"", RootProblem::Empty, L""},
      {L"    ", RootProblem::Empty, L""},
      // Not a full path.
      {L"Games", RootProblem::NotFullPath, L""},
      {L".\\Games", RootProblem::NotFullPath, L""},
      {L"\\Games", RootProblem::NotFullPath, L""},
      {L"C:Games", RootProblem::NotFullPath, L""},
      {L"1:\\Games", RootProblem::NotFullPath, L""},
      {L"\\\\server", RootProblem::NotFullPath, L""},
      {L"\\\\server\\", RootProblem::NotFullPath, L""},
      {L"\\\\.\\C:\\Games", RootProblem::NotFullPath, L""},
      {L"\\\\?\\Volume{0}\\Games", RootProblem::NotFullPath, L""},
      // Characters the system does not allow.
      {L"C:\\Ga<mes", RootProblem::BadCharacter, L""},
      {L"C:\\Games\\a:b", RootProblem::BadCharacter, L""},
      {L"C:\\Games|x", RootProblem::BadCharacter, L""},
      {L"C:\\Games?", RootProblem::BadCharacter, L""},
      {L"C:\\Ga\"mes\"", RootProblem::BadCharacter, L""},
      {L"C:\\Ga\x01mes", RootProblem::BadCharacter, L""},
      {L"\\\\ser*ver\\share", RootProblem::BadCharacter, L""},
      // Characters that code page 936 cannot hold, wherever they stand.
      {L"C:\\Games\xD83C\xDFAE", RootProblem::NotInCodePage, L""},
      {L"C:\\\xAC8C\xC784", RootProblem::NotInCodePage, L""},
      {L"\\\\server\\sh\xD83D\xDE00re", RootProblem::NotInCodePage, L""},
      // Device names, whatever the case or extension.
      {L"CON", RootProblem::NotFullPath, L""},
      {L"C:\\CON", RootProblem::DeviceName, L""},
      {L"C:\\Games\\nul.txt", RootProblem::DeviceName, L""},
      {L"C:\\aux \\Games", RootProblem::DeviceName, L""},
      {L"C:\\Com1", RootProblem::DeviceName, L""},
      {L"C:\\LPT9\\x", RootProblem::DeviceName, L""},
      // Too long for the longest product path to fit the system's limit.
      {longest + L"b", RootProblem::TooLong, L""},
      {L"C:\\" + std::wstring(1000, L'a'), RootProblem::TooLong, L""},
  };
  for (const Case& c : cases) {
    OwnedText typed(TextFromWide(c.typed.c_str()));
    CheckedRoot checked = CheckInstallRoot(typed.get());
    EXPECT_EQ(checked.problem, c.problem) << AsciiWithQuestionMarks(c.typed);
    EXPECT_EQ(WideFromText(checked.path.c_str()), c.root) << AsciiWithQuestionMarks(c.typed);
  }
}

// A character that code page 936 lacks is refused, whatever look-alike the
// system's conversion knows for it: the look-alike would name another folder,
// or a character that means something else in a path.
TEST(InstallRoot, LookAlikesAreRefused) {
  const std::wstring cases[] = {
      L"C:\\Ch\xE2teau",         // an accented letter: a
      L"C:\\Games\xB2",          // a sign swapped for ASCII: superscript two, 2
      L"C:\\10\xB5s",            // the micro sign: Greek mu
      L"C:\\\xA5\\Games",        // the yen sign: the full-width yen
      L"C:\\Games\xA6x",         // the broken bar: the reserved |
      L"\\\\server\xA6\\share",  // the same in the share's name
  };
  for (const std::wstring& typed : cases) {
    OwnedText text(TextFromWide(typed.c_str()));  // as the edit box's text is read
    EXPECT_EQ(CheckInstallRoot(text.get()).problem, RootProblem::NotInCodePage) << AsciiWithQuestionMarks(typed);
  }
}

// The longest root leaves the longest product file path one short of the limit.
TEST(InstallRoot, LongestRootFitsTheLongestFileUnderTheLimit) {
  const std::string longestFile = "\\Vantorix\\Data\\Preview\\VxTransparent2.Dat";
  EXPECT_EQ(LongestInstallRoot() + static_cast<int>(longestFile.size()), kSystemPathLimit - 1);
}

}  // namespace
