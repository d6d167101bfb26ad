// The yardstick: a program that only opens a 571 by 375 window.
#include <windows.h>

namespace {
// Only WM_DESTROY is handled: it posts the quit message that ends the loop in WinMain; every other
// message gets the default handling.
LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_DESTROY) {
    ::PostQuitMessage(0);
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, wp, lp);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = L"VxBareWindow";
  ::RegisterClassW(&wc);
  // Centres the window on the primary screen: on a 1920 by 1080 screen, x = (1920 - 571) / 2 = 674
  // and y = (1080 - 375) / 2 = 352.
  int x = (::GetSystemMetrics(SM_CXSCREEN) - 571) / 2, y = (::GetSystemMetrics(SM_CYSCREEN) - 375) / 2;
  HWND hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"Vx bare window", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, x, y,
                                571, 375, nullptr, nullptr, instance, nullptr);
  ::ShowWindow(hwnd, SW_SHOW);
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) ::DispatchMessageW(&msg);
  return 0;
}
