/*
 * Runs only when VX_SAMPLE_PRODUCT is set. It writes the first payload block as VxBox.exe into a
 * fixed folder and starts it hidden with an argument and a working folder. It then checks the
 * start trace the program writes, its hidden VxBoxWindow, and its exit code 0 after WM_CLOSE. The
 * fixture deletes the folder before and after each test, so files from an earlier run cannot
 * satisfy the checks.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "payload/payload_table.h"
#include "runtime/files.h"
#include "tests/driver/files.h"
#include "tests/driver/process.h"
#include "tests/driver/top_windows.h"

#if VX_SAMPLE_PRODUCT
namespace {

// The expected trace text spells this path out literally, so the two must change together.
const wchar_t kFolder[] = L"C:\\vx-sample-program";

// The program as installed: it says how it was started, then stays open
// with a window until it is closed like any program.
class SampleProgram : public ::testing::Test {
 protected:
  void SetUp() override { driver::DeleteTree(kFolder); }
  void TearDown() override { driver::DeleteTree(kFolder); }
};

TEST_F(SampleProgram, LeavesItsStartTraceAndStaysOpenUntilClosed) {
  const std::wstring folder = kFolder;
  ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
  ASSERT_TRUE(::CreateDirectoryW((folder + L"\\cwd").c_str(), nullptr));
  ASSERT_EQ(WriteBytesToFile("C:\\vx-sample-program\\VxBox.exe", {PayloadTable[0].block}), 0u);

  // Hidden: nothing shows on the shared display.
  driver::Process program =
      driver::Process::Start({folder + L"\\VxBox.exe", L"--probe", folder + L"\\cwd", {}, true});
  ASSERT_TRUE(program) << "CreateProcessW failed: " << program.LastError();

  std::wstring trace = folder + L"\\VxBox.started";
  // The wait also ends if the program exits, so an early exit does not hold up the test. The next
  // check tells that case apart.
  EXPECT_TRUE(driver::WaitUntil([&] { return driver::FileExists(trace) || !program.IsRunning(); }));
  EXPECT_TRUE(program.IsRunning()) << "the program ended on its own";
  EXPECT_EQ(driver::ReadWholeFile(trace),
            "\"C:\\vx-sample-program\\VxBox.exe\" --probe\r\nC:\\vx-sample-program\\cwd\r\n");

  HWND window = nullptr;
  ASSERT_TRUE(driver::WaitUntil([&] {
    // This polls because the window may appear after the trace; the last matching top window of
    // the process is kept.
    for (HWND w : driver::AllTopWindows(program.Id()))
      if (driver::WindowClass(w) == L"VxBoxWindow") window = w;
    return window != nullptr;
  }));
  EXPECT_FALSE(::IsWindowVisible(window));

  ::PostMessageW(window, WM_CLOSE, 0, 0);
  auto code = program.WaitForExit();
  ASSERT_TRUE(code.has_value()) << "the program did not end when closed";
  EXPECT_EQ(*code, 0u);
}

}  // namespace
#endif
