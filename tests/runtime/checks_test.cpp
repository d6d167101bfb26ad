// The traced build names a failed system call in the trace, and only a
// failure: an outcome that the caller expects and handles is not one.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "runtime/block.h"
#include "runtime/files.h"
#include "runtime/memory.h"
#include "runtime/text.h"
#include "tests/runtime/trace_capture.h"

namespace {

std::string TempFolder() {
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  OwnedText text(TextFromWide(folder));
  return TextOrEmpty(text.get());
}

TEST(FailedCalls, AFolderThatIsThereAlreadyIsNoFailureAMissingParentIs) {
  std::string folder = TempFolder() + "vx_checks_folder";
  ::RemoveDirectoryA(folder.c_str());
  TraceCapture trace;
  ASSERT_EQ(CreateFolder(folder.c_str()), 0u);
  EXPECT_EQ(CreateFolder(folder.c_str()), static_cast<uint32_t>(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(trace.Failures().empty()) << trace.Failures()[0];

  EXPECT_EQ(CreateFolder((folder + "\\missing\\below").c_str()), static_cast<uint32_t>(ERROR_PATH_NOT_FOUND));
  auto failures = trace.Failures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].rfind("failed ::CreateDirectoryW(", 0), 0u) << failures[0];
  EXPECT_NE(failures[0].find(" at runtime/files.cpp:"), std::string::npos) << failures[0];
  EXPECT_NE(failures[0].find(": error 3"), std::string::npos) << failures[0];
  ::RemoveDirectoryA(folder.c_str());
}

std::string Content(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A file is replaced through a new one written beside it: each name it will
// try lies in the target's folder, is its own and is never the target's.
// Names that earlier runs left taken are passed over, left as they were, and
// are no failure.
TEST(FailedCalls, TemporaryNamesAlreadyTakenAreNoFailure) {
  std::string folder = TempFolder(), file = folder + "vx_checks_file.txt";
  ::DeleteFileA(file.c_str());
  Owned<ByteBlock> old(MakeBlock("old", 3)), replacement(MakeBlock("new", 3));
  ASSERT_EQ(WriteBytesToFile(file.c_str(), {old.get()}), 0u);

  std::vector<std::string> names = NextNewFilesBeside(file.c_str(), 5);
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
  for (const std::string& name : names) {
    EXPECT_EQ(name.rfind(folder, 0), 0u) << name;
    EXPECT_EQ(name.find_first_of("\\/", folder.size()), std::string::npos) << name;
    EXPECT_NE(name, file);
  }
  std::vector<std::string> taken(names.begin(), names.begin() + 3);
  for (const std::string& name : taken) ASSERT_TRUE(std::ofstream(name, std::ios::binary) << "earlier") << name;

  TraceCapture trace;
  EXPECT_EQ(WriteBytesToFile(file.c_str(), {replacement.get()}), 0u);
  EXPECT_TRUE(trace.Failures().empty()) << trace.Failures()[0];
  EXPECT_EQ(Content(file), "new");
  // The taken names were tried and passed over, and the fourth was used.
  EXPECT_EQ(NextNewFilesBeside(file.c_str(), 1), std::vector<std::string>{names[4]});
  EXPECT_EQ(::GetFileAttributesA(names[3].c_str()), INVALID_FILE_ATTRIBUTES);
  for (const std::string& name : taken) {
    EXPECT_EQ(Content(name), "earlier") << name;
    ::DeleteFileA(name.c_str());
  }
  ::DeleteFileA(file.c_str());
}

}  // namespace
