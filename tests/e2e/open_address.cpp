// Opens the address given as its argument with the system's default handler,
// as the installer's finishing action does, and ends with ShellExecute's result.
#include <windows.h>
#include <shellapi.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int count = 0;
  LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!args || count < 2) return 1;
  auto result = reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", args[1], nullptr, nullptr, SW_SHOWNORMAL));
  ::LocalFree(args);
  return static_cast<int>(result);
}
