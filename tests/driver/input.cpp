#include "tests/driver/input.h"

#include <vector>

#include "tests/driver/top_windows.h"
#include "tests/driver/wait.h"

namespace driver {

namespace {

void Send(std::vector<INPUT>& inputs) {
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.dwFlags = flags;
  return input;
}

// Absolute coordinates are in 0..65535 over the primary screen.
INPUT MoveTo(int x, int y) {
  int width = ::GetSystemMetrics(SM_CXSCREEN);
  int height = ::GetSystemMetrics(SM_CYSCREEN);
  LONG ax = static_cast<LONG>((x * 65535LL + width / 2) / (width - 1));
  LONG ay = static_cast<LONG>((y * 65535LL + height / 2) / (height - 1));
  return MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, ax, ay);
}

// Under Wine, an injected move warps the X pointer, and the X server then
// tells the window under it that the pointer entered; Wine turns that into a
// move of its own to the warped place, which can arrive after later moves and
// undo them. So after each change of place: an X round trip (GetCursorPos asks
// X itself once the last change is 100 ms old), then a message to the window's
// thread, which handles its pending X events before answering.
void Settle(HWND window, POINT target) {
  const DWORD start = ::GetTickCount();
  POINT now{};
  WaitUntil([&] { return ::GetTickCount() - start > 120 && ::GetCursorPos(&now) && now.x == target.x && now.y == target.y; },
            Scaled(Millis(2000)));
  DWORD_PTR ignored;
  ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(Scaled(Millis(2000)).count()), &ignored);
}

// One change of place per call, then the settle; buttons follow at that place.
void SendMouse(HWND window, int x, int y, std::initializer_list<DWORD> buttonFlags) {
  POINT p = ToScreen(window, x, y);
  POINT now{};
  if (!::GetCursorPos(&now) || now.x != p.x || now.y != p.y) {
    std::vector<INPUT> move{MoveTo(p.x, p.y)};
    Send(move);
    Settle(window, p);
  }
  std::vector<INPUT> inputs;
  for (DWORD flags : buttonFlags) inputs.push_back(MouseInput(flags));
  if (!inputs.empty()) Send(inputs);
}

INPUT KeyInput(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = static_cast<WORD>(::MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void MoveMouseOnScreen(int x, int y) {
  std::vector<INPUT> inputs{MoveTo(x, y)};
  Send(inputs);
  Settle(::WindowFromPoint({x, y}), {x, y});
}

void MoveMouse(HWND window, int x, int y) { SendMouse(window, x, y, {}); }
void PressLeft(HWND window, int x, int y) { SendMouse(window, x, y, {MOUSEEVENTF_LEFTDOWN}); }
void ReleaseLeft(HWND window, int x, int y) { SendMouse(window, x, y, {MOUSEEVENTF_LEFTUP}); }
void Click(HWND window, int x, int y) { SendMouse(window, x, y, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}); }
void RightClick(HWND window, int x, int y) {
  SendMouse(window, x, y, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
}

void DoubleClick(HWND window, int x, int y) {
  SendMouse(window, x, y,
            {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void Drag(HWND window, int x1, int y1, int x2, int y2) {
  PressLeft(window, x1, y1);
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i)
    MoveMouse(window, x1 + (x2 - x1) * i / kSteps, y1 + (y2 - y1) * i / kSteps);
  ReleaseLeft(window, x2, y2);
}

void TypeText(const std::wstring& text) {
  std::vector<INPUT> inputs;
  for (wchar_t c : text) {
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = c;
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(input);
    }
  }
  Send(inputs);
}

void PressKey(WORD virtualKey) { PressChord({virtualKey}); }

void PressChord(std::initializer_list<WORD> virtualKeys) {
  std::vector<INPUT> inputs;
  for (WORD key : virtualKeys) inputs.push_back(KeyInput(key, false));
  for (auto it = std::rbegin(virtualKeys); it != std::rend(virtualKeys); ++it)
    inputs.push_back(KeyInput(*it, true));
  Send(inputs);
}

}  // namespace driver
