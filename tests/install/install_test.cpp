/*
 * Tests InstallPayload, which writes the payload table's files into a product folder under a root.
 * Each test runs in a fixture that creates a scratch folder before the test and deletes it
 * afterwards. Every install goes through Run, which compares the live block count before and after
 * the call, so each case also checks that the install frees what it allocates. The cases cover
 * roots that name the top of a drive, a second install over edited files, a table file that cannot
 * be replaced, root folders that cannot be made, and a full disk. Each case checks the report's
 * failures against what is actually on disk, and that no "~vx" file is left behind.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "install/install_payload.h"
#include "payload/payload_table.h"
#include "runtime/handle.h"
#include "runtime/memory.h"
#include "runtime/text.h"
#include "tests/driver/files.h"
#include "tests/driver/payload_tree.h"

namespace {

using namespace driver;

// Scratch folder made in SetUp and deleted whole in TearDown; roots that tests build under it
// vanish with it.
const wchar_t kTestFolder[] = L"C:\\vx-install-test";

std::wstring Wide(const std::string& text) { return WideFromText(text.c_str()); }  // code page 936 to UTF-16

// The new files that the file command makes before putting them in place.
std::vector<std::wstring> LeftOverNewFiles(const std::wstring& product) {
  // Only the product folder and these two data folders are searched; rfind with position 0 is a
  // prefix test, so only names starting with "~vx" count.
  std::vector<std::wstring> found;
  for (const wchar_t* sub : {L"", L"\\Data", L"\\Data\\Preview"})
    for (const std::wstring& name : FolderEntries(product + sub))
      if (name.rfind(L"~vx", 0) == 0) found.push_back(product + sub + L"\\" + name);
  return found;
}

// False also when the file cannot be opened, since FileEquals compares only bytes it could read.
bool HoldsBlock(const std::wstring& path, const ByteBlock* block) { return FileEquals(path, BytesOf(block)); }

class Install : public ::testing::Test {
 protected:
  // The result is ignored, so a folder left by an earlier run does not stop the test.
  void SetUp() override { ::CreateDirectoryW(kTestFolder, nullptr); }
  void TearDown() override { DeleteTree(kTestFolder); }

  // Runs the routine and checks that every joined path was freed.
  static InstallReport Run(const char* root) {
    // EXPECT rather than ASSERT, so a leaked block is reported and the report is still returned
    // for the caller's own checks.
    long before = LiveBlockCount();
    InstallReport report = InstallPayload(root);
    EXPECT_EQ(LiveBlockCount(), before) << "a joined path was not freed";
    return report;
  }

  // The entry's path is appended to the root unchanged, so roots here are written without a
  // trailing backslash, such as "C:".
  static std::wstring FileOf(const std::string& root, const PayloadEntry& entry) { return Wide(root + entry.path); }

  static void ExpectCompleteTree(const std::string& root) {
    // An empty difference text means the tree matches the table; any other text is shown as the
    // failure.
    EXPECT_EQ(DifferenceFromPayload(Wide(root)), "");
    EXPECT_TRUE(LeftOverNewFiles(Wide(root + "\\Vantorix")).empty());
  }

  // Each index gets different text, so a file left untouched can be told apart from the payload
  // and from every other entry's old copy.
  static std::string OldContent(size_t i) { return "old copy of entry " + std::to_string(i); }
};

// One line per failure, used as the message of failed expectations.
std::string Describe(const InstallReport& report) {
  std::string text;
  for (const InstallFailure& f : report.failures)
    text += (f.isFolder ? "folder " : "file ") + f.path + " error " + std::to_string(f.error) + "\n";
  return text;
}

TEST_F(Install, QuickInstallRootGivesTheWholeTree) {
  // Starts from no tree at all, since C:\Vantorix lies outside the scratch folder.
  DeleteTree(L"C:\\Vantorix");
  InstallReport report = Run("C:");
  EXPECT_TRUE(report.Complete()) << Describe(report);
  ExpectCompleteTree("C:");
#if VX_SAMPLE_PRODUCT
  // The installed module is a working DLL of this architecture.
  UniqueModule module(::LoadLibraryW(L"C:\\Vantorix\\VxGn.Vx"));
  ASSERT_TRUE(module);
  // The exported function is reached through a cast via void* to a function taking nothing and
  // returning int.
  auto version = reinterpret_cast<int (*)()>(reinterpret_cast<void*>(::GetProcAddress(module.get(), "VxGnVersion")));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version(), 27);
#endif
  // Removed by hand because TearDown only deletes the scratch folder.
  DeleteTree(L"C:\\Vantorix");
}

// T: is the test's own drive; the tree lands at its top in every case.
TEST_F(Install, RootsThatNameTheTopOfADrive) {
  struct Case {
    const char* root;  // null: the missing text
    const char* what;
  };
  // All three spellings are expected to put the tree at T:\Vantorix.
  const Case cases[] = {{nullptr, "no text"}, {"", "empty text"}, {"T:\\", "drive root with its backslash"}};
  wchar_t saved[MAX_PATH];
  ::GetCurrentDirectoryW(MAX_PATH, saved);
  ASSERT_TRUE(::SetCurrentDirectoryW(L"T:\\work"));
  for (const Case& c : cases) {
    DeleteTree(L"T:\\Vantorix");
    InstallReport report = Run(c.root);
    EXPECT_TRUE(report.Complete()) << c.what << "\n" << Describe(report);
    ExpectCompleteTree("T:");
    EXPECT_TRUE(FolderEntries(L"T:\\work").empty()) << c.what;
  }
  DeleteTree(L"T:\\Vantorix");
  ::SetCurrentDirectoryW(saved);
}

TEST_F(Install, SecondInstallRewritesTheTableAndLeavesOtherFiles) {
  // The root folder already exists, so this test is about the files, not about making folders.
  const std::string root = "C:\\vx-install-test\\second";
  ::CreateDirectoryW(Wide(root).c_str(), nullptr);
  ASSERT_TRUE(Run(root.c_str()).Complete());
  std::wstring product = Wide(root + "\\Vantorix");
  // One file is edited and two files the table does not hold are added; after the second run every
  // table entry must hold its block again while the two added files keep their text.
  ASSERT_TRUE(WriteWholeFile(product + L"\\VxGn.cfg", "changed by the person"));
  ASSERT_TRUE(WriteWholeFile(product + L"\\notes.txt", "mine"));
  ASSERT_TRUE(WriteWholeFile(product + L"\\Data\\Skin\\custom.png", "my skin"));

  InstallReport report = Run(root.c_str());
  EXPECT_TRUE(report.Complete()) << Describe(report);
  for (const PayloadEntry& entry : PayloadTable) EXPECT_TRUE(HoldsBlock(FileOf(root, entry), entry.block)) << entry.path;
  EXPECT_TRUE(FileEquals(product + L"\\notes.txt", "mine"));
  EXPECT_TRUE(FileEquals(product + L"\\Data\\Skin\\custom.png", "my skin"));
  EXPECT_TRUE(LeftOverNewFiles(product).empty());
}

// One file of the table cannot be replaced; it stays as it was, the report
// names it, and the other 28 are written.
TEST_F(Install, RefusedFileStaysAndIsReported) {
  struct Case {
    const char* what;
    size_t entry;
    DWORD attribute;  // 0: held open with no sharing instead
    uint32_t error;
  };
  const Case cases[] = {
      {"read-only", 1, FILE_ATTRIBUTE_READONLY, ERROR_ACCESS_DENIED},
      {"hidden", 3, FILE_ATTRIBUTE_HIDDEN, ERROR_ACCESS_DENIED},
      {"system", 9, FILE_ATTRIBUTE_SYSTEM, ERROR_ACCESS_DENIED},
      {"held open", 0, 0, ERROR_SHARING_VIOLATION},
  };
  const std::string root = "C:\\vx-install-test\\refused";
  std::wstring product = Wide(root + "\\Vantorix");
  for (const Case& c : cases) {
    DeleteTree(product);
    // A fresh complete install, then every entry overwritten with its own old copy, so after the
    // next run rewritten files and the refused one can be told apart.
    ASSERT_TRUE(Run(root.c_str()).Complete());
    for (size_t i = 0; i < kPayloadEntryCount; ++i)
      ASSERT_TRUE(WriteWholeFile(FileOf(root, PayloadTable[i]), OldContent(i)));
    std::wstring refused = FileOf(root, PayloadTable[c.entry]);
    UniqueFileHandle holder;
    if (c.attribute) {
      ASSERT_TRUE(::SetFileAttributesW(refused.c_str(), c.attribute));
    } else {
      // Share mode 0 refuses any other open of the file while the handle lives.
      holder.reset(::CreateFileW(refused.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
      ASSERT_TRUE(holder);
    }

    InstallReport report = Run(root.c_str());
    // Closed right after the run, so the reads below and the next case's DeleteTree can open the
    // file.
    holder.reset();

    ASSERT_EQ(report.failures.size(), 1u) << c.what << "\n" << Describe(report);
    EXPECT_EQ(report.failures[0].path, root + PayloadTable[c.entry].path) << c.what;
    EXPECT_FALSE(report.failures[0].isFolder) << c.what;
    EXPECT_EQ(report.failures[0].error, c.error) << c.what;
    for (size_t i = 0; i < kPayloadEntryCount; ++i) {
      std::wstring file = FileOf(root, PayloadTable[i]);
      if (i == c.entry) {
        EXPECT_TRUE(FileEquals(file, OldContent(i))) << c.what;
      } else {
        EXPECT_TRUE(HoldsBlock(file, PayloadTable[i].block)) << c.what << ": " << PayloadTable[i].path;
      }
    }
    if (c.attribute) {
      // The install must not have cleared the attribute that made the file refuse replacement.
      EXPECT_TRUE(::GetFileAttributesW(refused.c_str()) & c.attribute) << c.what;
    }
    EXPECT_TRUE(LeftOverNewFiles(product).empty()) << c.what;
  }
}

// The root and the folders above it are made where missing. One that cannot
// be made is the one failure, nothing else is tried, and the folders made on
// the way are gone again.
TEST_F(Install, RootFoldersAreMadeOrOneFailureNamesTheFolder) {
  const std::string base = "C:\\vx-install-test";
  // A plain file where a folder is needed, for the "a file in the way" case.
  ASSERT_TRUE(WriteWholeFile(Wide(base + "\\a file"), "in the way"));
  // 300 characters is longer than one name in a path may be on NTFS, which allows 255.
  const std::string tooLongName(300, 'n');
  struct Case {
    const char* what;
    std::string root;
    std::string failed;  // empty: the install is complete
    uint32_t error;      // 0: whatever the system says
    std::string gone;    // a folder made on the way, removed again
  };
  // The failed path is the first folder that could not be made: the drive root "Q:\" itself, or
  // the file standing in the way; in the last case "made" is created first and must be removed
  // again.
  const Case cases[] = {
      {"new nested folders", base + "\\new\\deeper", "", 0, ""},
      {"a Chinese name", base + "\\新文件夹\\游戏", "", 0, ""},
      {"no such drive", "Q:\\Games", "Q:\\", ERROR_PATH_NOT_FOUND, ""},
      {"a file in the way", base + "\\a file\\deeper", base + "\\a file", ERROR_ALREADY_EXISTS, ""},
      {"a name the file system cannot take", base + "\\made\\" + tooLongName, base + "\\made\\" + tooLongName, 0,
       base + "\\made"},
  };
  for (const Case& c : cases) {
    InstallReport report = Run(c.root.c_str());
    if (c.failed.empty()) {
      EXPECT_TRUE(report.Complete()) << c.what << "\n" << Describe(report);
      ExpectCompleteTree(c.root);
      continue;
    }
    ASSERT_EQ(report.failures.size(), 1u) << c.what << "\n" << Describe(report);
    EXPECT_EQ(report.failures[0].path, c.failed) << c.what;
    EXPECT_TRUE(report.failures[0].isFolder) << c.what;
    if (c.error) {
      EXPECT_EQ(report.failures[0].error, c.error) << c.what;
    }
    // Even where no particular code is expected, the failure must carry a non-zero system code.
    EXPECT_NE(report.failures[0].error, 0u) << c.what;
    if (!c.gone.empty()) {
      EXPECT_FALSE(IsFolder(Wide(c.gone))) << c.what;
    }
  }
  // The file in the way must survive the failed attempt unchanged.
  EXPECT_TRUE(FileEquals(Wide(base + "\\a file"), "in the way"));
}

// U: is a 2 MB drive, too small for the 4.9 MB of the table: whatever does
// not fit is reported, and no file is ever left half written.
TEST_F(Install, FullDiskLeavesEveryFileWholeAndReportsTheRest) {
  struct Phase {
    const char* what;
    bool oldFiles;  // an earlier install's files are there
  };
  const std::string root = "U:";
  const std::wstring product = L"U:\\Vantorix";
  // Two phases: on an empty drive each file is either whole or absent; over old files each file is
  // either the payload or its untouched old copy.
  for (const Phase& phase : {Phase{"empty drive", false}, Phase{"over old files", true}}) {
    DeleteTree(product);
    if (phase.oldFiles) {
      // Folders are made first because WriteWholeFile cannot create missing folders.
      for (const char* folder : PayloadFolders) ::CreateDirectoryW(Wide(root + folder).c_str(), nullptr);
      for (size_t i = 0; i < kPayloadEntryCount; ++i)
        ASSERT_TRUE(WriteWholeFile(FileOf(root, PayloadTable[i]), OldContent(i)));
    }
    InstallReport report = Run(root.c_str());
    std::set<std::string> reported;
    for (const InstallFailure& f : report.failures) {
      EXPECT_FALSE(f.isFolder) << phase.what << ": " << f.path;
      // The system may report a full disk with either code.
      EXPECT_TRUE(f.error == ERROR_DISK_FULL || f.error == ERROR_HANDLE_DISK_FULL) << f.path << " " << f.error;
      reported.insert(f.path);
    }
    size_t written = 0;
    for (size_t i = 0; i < kPayloadEntryCount; ++i) {
      const PayloadEntry& entry = PayloadTable[i];
      std::wstring file = FileOf(root, entry);
      bool isReported = reported.count(root + entry.path) > 0;
      // Every entry lands in exactly one state: written whole and not reported, or reported and
      // left as it was.
      if (HoldsBlock(file, entry.block)) {
        ++written;
        EXPECT_FALSE(isReported) << phase.what << ": " << entry.path;
      } else {
        EXPECT_TRUE(isReported) << phase.what << ": " << entry.path;
        if (phase.oldFiles) {
          EXPECT_TRUE(FileEquals(file, OldContent(i))) << phase.what << ": " << entry.path << " is not whole";
        } else {
          // On the empty drive an unwritten file must not exist at all.
          EXPECT_EQ(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES) << entry.path << " is half written";
        }
      }
    }
    // The 2 MB drive must take some of the table but not all of it; otherwise this test checks
    // nothing.
    EXPECT_GT(written, 0u) << phase.what;
    EXPECT_LT(written, kPayloadEntryCount) << phase.what;
    EXPECT_TRUE(LeftOverNewFiles(product).empty()) << phase.what;
  }
  DeleteTree(product);
}

TEST(InstallFailureReason, GivesTheSystemsWordsOrTheNumber) {
  // A known code gives the system's message text, not its number, and with no trailing newline.
  std::string denied = InstallFailureReason(ERROR_ACCESS_DENIED);
  EXPECT_FALSE(denied.empty());
  EXPECT_NE(denied, std::to_string(ERROR_ACCESS_DENIED));
  EXPECT_NE(denied.back(), '\n');
  // A code the system has no text for comes back as its decimal digits.
  EXPECT_EQ(InstallFailureReason(0xDEADBEEFu), "3735928559");
}

}  // namespace
