#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "payload/payload_table.h"
#include "runtime/files.h"
#include "tests/driver/paths.h"

#if VX_SAMPLE_PRODUCT
namespace {

const wchar_t kFolder[] = L"C:\\vx-sample-program";

struct WindowSearch {
  DWORD process;
  HWND found;
};

BOOL CALLBACK FindProgramWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  wchar_t name[64] = L"";
  ::GetClassNameW(window, name, 64);
  if (process != search->process || std::wstring(name) != L"VxBoxWindow") return TRUE;
  search->found = window;
  return FALSE;
}

// Ends the program if a failed check left it running, and closes its handles.
struct StartedProgram {
  PROCESS_INFORMATION info = {};
  ~StartedProgram() {
    if (!info.hProcess) return;
    if (::WaitForSingleObject(info.hProcess, 0) != WAIT_OBJECT_0) {
      ::TerminateProcess(info.hProcess, 1);
      ::WaitForSingleObject(info.hProcess, 10000);
    }
    ::CloseHandle(info.hThread);
    ::CloseHandle(info.hProcess);
  }
};

void Clean() {
  for (const wchar_t* name : {L"\\VxBox.exe", L"\\VxBox.started"}) ::DeleteFileW((std::wstring(kFolder) + name).c_str());
  ::RemoveDirectoryW((std::wstring(kFolder) + L"\\cwd").c_str());
  ::RemoveDirectoryW(kFolder);
}

// The program as installed: it says how it was started, then stays open
// with a window until it is closed like any program.
class SampleProgram : public ::testing::Test {
 protected:
  void SetUp() override { Clean(); }
  void TearDown() override { Clean(); }
};

TEST_F(SampleProgram, LeavesItsStartTraceAndStaysOpenUntilClosed) {
  ::CreateDirectoryW(kFolder, nullptr);
  ::CreateDirectoryW((std::wstring(kFolder) + L"\\cwd").c_str(), nullptr);
  ASSERT_EQ(WriteBytesToFile("C:\\vx-sample-program\\VxBox.exe", {PayloadTable[0].block}), 0u);

  std::wstring commandLine = L"\"C:\\vx-sample-program\\VxBox.exe\" --probe";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;  // nothing shows on the shared display
  StartedProgram program;
  ASSERT_TRUE(::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               L"C:\\vx-sample-program\\cwd", &startup, &program.info));
  const PROCESS_INFORMATION& process = program.info;

  std::wstring trace = std::wstring(kFolder) + L"\\VxBox.started";
  bool ended = false;
  for (int i = 0; i < 600 && ::GetFileAttributesW(trace.c_str()) == INVALID_FILE_ATTRIBUTES && !ended; ++i)
    ended = ::WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0;
  EXPECT_FALSE(ended) << "the program ended on its own";
  EXPECT_EQ(driver::ReadWholeFile(trace), "\"C:\\vx-sample-program\\VxBox.exe\" --probe\r\nC:\\vx-sample-program\\cwd\r\n");

  EXPECT_EQ(::WaitForInputIdle(process.hProcess, 30000), 0u);
  EXPECT_EQ(::WaitForSingleObject(process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  WindowSearch search = {process.dwProcessId, nullptr};
  // Waiting for input idle does not promise the window under Wine: wait for the window itself.
  for (int i = 0; i < 600 && !search.found; ++i) {
    ::EnumThreadWindows(process.dwThreadId, FindProgramWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.found) ::Sleep(50);
  }
  ASSERT_NE(search.found, nullptr);

  ::PostMessageW(search.found, WM_CLOSE, 0, 0);
  EXPECT_EQ(::WaitForSingleObject(process.hProcess, 30000), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 1;
  ::GetExitCodeProcess(process.hProcess, &code);
  EXPECT_EQ(code, 0u);
}

}  // namespace
#endif
