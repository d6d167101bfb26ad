// A small layered window that records the input it receives in the runtime's
// trace, one line each: the driver's own check that its input and
// screenshots reach a window as they would reach the installer's.
// Top half opaque red, bottom half opaque blue, drawn with per-pixel alpha.
// On close it exits with the code given as its argument.
#include <windows.h>

#include <cstdint>
#include <cstdlib>

#include "runtime/handle.h"
#include "runtime/trace.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;
int g_exitCode = 0;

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
    case WM_LBUTTONDOWN: VX_TRACE("down %d %d", x, y); return 0;
    case WM_LBUTTONUP: VX_TRACE("up %d %d", x, y); return 0;
    case WM_LBUTTONDBLCLK: VX_TRACE("dblclk %d %d", x, y); return 0;
    case WM_RBUTTONUP: VX_TRACE("rup %d %d", x, y); return 0;
    case WM_MOUSEMOVE:
      if (wp & MK_LBUTTON) VX_TRACE("held-move %d %d", x, y);
      return 0;
    case WM_CHAR: VX_TRACE("char %u", static_cast<unsigned>(wp)); return 0;
    case WM_KEYDOWN:
      VX_TRACE("key %u%s", static_cast<unsigned>(wp), ::GetKeyState(VK_CONTROL) < 0 ? " ctrl" : "");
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
