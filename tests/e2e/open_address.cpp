// Opens the address given as its argument with the system's default handler,
// as the installer's finishing action does, and ends with ShellExecute's result.
#include <windows.h>
#include <shellapi.h>

#include "runtime/handle.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int count = 0;
  UniqueLocalMemory<LPWSTR> args(::CommandLineToArgvW(::GetCommandLineW(), &count));
  if (!args || count < 2) return 1;
  auto result =
      reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", args.get()[1], nullptr, nullptr, SW_SHOWNORMAL));
  return static_cast<int>(result);
}
