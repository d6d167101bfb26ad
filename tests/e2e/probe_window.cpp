// A small layered window that records the input it receives, one line each,
// to the file named by VX_PROBE_LOG: the driver's own check that its input
// and screenshots reach a window as they would reach the installer's.
// Top half opaque red, bottom half opaque blue, drawn with per-pixel alpha.
// On close it exits with the code given as its argument.
#include <windows.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "runtime/handle.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;
int g_exitCode = 0;

void Log(const char* format, ...) {
  wchar_t path[MAX_PATH];
  if (!::GetEnvironmentVariableW(L"VX_PROBE_LOG", path, MAX_PATH)) return;
  char line[256];
  va_list args;
  va_start(args, format);
  int n = std::vsnprintf(line, sizeof line - 1, format, args);
  va_end(args);
  if (n < 0) return;
  // vsnprintf answers the length it wanted, which may pass the line's end.
  if (n > static_cast<int>(sizeof line) - 2) n = sizeof line - 2;
  line[n++] = '\n';
  UniqueFileHandle file(::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  DWORD written;
  ::WriteFile(file.get(), line, n, &written, nullptr);
}

void Paint(HWND hwnd) {
  ScreenDc screen(::GetDC(nullptr));
  UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  UniqueBitmap dib(::CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!screen || !memory || !dib) return;
  auto* pixels = static_cast<uint32_t*>(bits);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = y < kHeight / 2 ? 0xFFFF0000 : 0xFF0000FF;
  // Declared last: the bitmap leaves the DC before either is deleted.
  SelectedObject selected(memory.get(), dib.get());
  POINT source{0, 0};
  SIZE size{kWidth, kHeight};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  ::UpdateLayeredWindow(hwnd, screen.get(), nullptr, &size, memory.get(), &source, 0, &blend, ULW_ALPHA);
}

LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
  switch (msg) {
    case WM_LBUTTONDOWN: Log("down %d %d", x, y); return 0;
    case WM_LBUTTONUP: Log("up %d %d", x, y); return 0;
    case WM_LBUTTONDBLCLK: Log("dblclk %d %d", x, y); return 0;
    case WM_RBUTTONUP: Log("rup %d %d", x, y); return 0;
    case WM_MOUSEMOVE:
      if (wp & MK_LBUTTON) Log("held-move %d %d", x, y);
      return 0;
    case WM_CHAR: Log("char %u", static_cast<unsigned>(wp)); return 0;
    case WM_KEYDOWN:
      Log("key %u%s", static_cast<unsigned>(wp), ::GetKeyState(VK_CONTROL) < 0 ? " ctrl" : "");
      return 0;
    case WM_DESTROY: ::PostQuitMessage(g_exitCode); return 0;
  }
  return ::DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR args, int) {
  g_exitCode = std::atoi(args);
  WNDCLASSW wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = Proc;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = L"VxProbe";
  ::RegisterClassW(&wc);
  HWND hwnd = ::CreateWindowExW(WS_EX_LAYERED, L"VxProbe", L"Vx Probe", WS_POPUP | WS_SYSMENU, 100, 80, kWidth,
                                kHeight, nullptr, nullptr, instance, nullptr);
  Paint(hwnd);
  ::ShowWindow(hwnd, SW_SHOW);
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
