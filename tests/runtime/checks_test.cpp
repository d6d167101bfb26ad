// The traced build names a failed system call in the trace, and only a
// failure: an outcome that the caller expects and handles is not one.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "runtime/files.h"
#include "runtime/handle.h"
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

// A file is replaced through a new one written beside it, under a temporary
// name; names that earlier runs left taken are passed over, left as they
// were, and are no failure. (The names follow the process id, as files.cpp
// makes them.)
TEST(FailedCalls, TemporaryNamesAlreadyTakenAreNoFailure) {
  std::string folder = TempFolder(), file = folder + "vx_checks_file.txt";
  ::DeleteFileA(file.c_str());
  std::vector<std::string> taken;
  unsigned counter = ::GetCurrentProcessId() * 7919u;
  for (int i = 0; i < 3; ++i) {
    char name[16];
    ::wsprintfA(name, "~vx%04x", ++counter & 0xFFFF);
    taken.push_back(folder + name);
    UniqueFileHandle made(::CreateFileA(taken.back().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_TRUE(made) << name;
  }
  const ByteBlock* none = nullptr;
  TraceCapture trace;
  EXPECT_EQ(WriteBytesToFile(file.c_str(), {none}), 0u);
  EXPECT_EQ(WriteBytesToFile(file.c_str(), {none}), 0u);  // replaced
  EXPECT_TRUE(trace.Failures().empty()) << trace.Failures()[0];
  for (const std::string& name : taken) {
    EXPECT_NE(::GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES) << name;
    ::DeleteFileA(name.c_str());
  }
  ::DeleteFileA(file.c_str());
}

}  // namespace
