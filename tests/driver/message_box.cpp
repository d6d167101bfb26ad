/*
 * Finds a process's message box among its visible top windows by the dialog class #32770, and
 * reads its title, message text and icon control. The icon can be captured from the screen, and a
 * system icon can be drawn off screen the same way for comparison. OK is pressed with a real click
 * at its centre.
 */
#include "tests/driver/message_box.h"

#include "runtime/handle.h"
#include "tests/driver/input.h"
#include "tests/driver/top_windows.h"

namespace driver {

namespace {

constexpr int kMessageTextId = 0xFFFF;

// When the process shows several dialogs, the first one in VisibleTopWindows order wins.
HWND FindDialog(DWORD processId) {
  for (HWND window : VisibleTopWindows(processId))
    if (WindowClass(window) == L"#32770") return window;
  return nullptr;
}

struct IconSearch {
  HWND found = nullptr;
};

// This is the EnumChildWindows callback. Returning FALSE stops the enumeration at the first
// visible icon static.
BOOL CALLBACK FindIconStatic(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<IconSearch*>(param);
  LONG style = ::GetWindowLongW(child, GWL_STYLE);
  if (WindowClass(child) == L"Static" && (style & SS_TYPEMASK) == SS_ICON && ::IsWindowVisible(child)) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}

HWND OkButton(HWND box) { return ::GetDlgItem(box, IDOK); }

}  // namespace

std::optional<MessageBoxView> WaitForMessageBox(DWORD processId, Millis timeout) {
  HWND box = nullptr;
  // The assignment inside the predicate keeps the dialog that the successful check found.
  if (!WaitUntil([&] { return (box = FindDialog(processId)) != nullptr; }, timeout)) return std::nullopt;
  MessageBoxView view;
  view.box = box;
  view.title = WindowText(box);
  if (HWND text = ::GetDlgItem(box, kMessageTextId)) view.text = WindowText(text);
  IconSearch search;
  ::EnumChildWindows(box, FindIconStatic, reinterpret_cast<LPARAM>(&search));
  view.icon = search.found;
  return view;
}

Image CaptureBoxIcon(const MessageBoxView& view) {
  if (!view.icon) return {};
  return CaptureWindow(view.icon);
}

Image RenderSystemIcon(LPCWSTR iconId, int width, int height) {
  HICON icon = ::LoadIconW(nullptr, iconId);  // shared: never destroyed
  if (!icon) return {};
  ScreenDc screen(::GetDC(nullptr));
  UniqueMemoryDc memory(::CreateCompatibleDC(screen.get()));
  UniqueBitmap bitmap(::CreateCompatibleBitmap(screen.get(), width, height));
  Image image(width, height);
  {
    SelectedObject selected(memory.get(), bitmap.get());
    RECT all{0, 0, width, height};
    ::FillRect(memory.get(), &all, ::GetSysColorBrush(COLOR_3DFACE));
    ::DrawIconEx(memory.get(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks for top-down rows, so row 0 is the top. 32-bit BI_RGB gives BGRA,
  // matching Image.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  if (!::GetDIBits(memory.get(), bitmap.get(), 0, height, image.Data(), &info, DIB_RGB_COLORS)) return {};
  return image;
}

void ClickOk(const MessageBoxView& view) {
  HWND ok = OkButton(view.box);
  if (!ok) return;
  RECT button = WindowRect(ok);
  RECT box = WindowRect(view.box);
  // Window rectangles are in screen coordinates, and subtracting the box's top-left gives the
  // window coordinates Click expects. For example, a button spanning x 200..280 in a box whose
  // left edge is 150 is clicked at x 90.
  Click(view.box, (button.left + button.right) / 2 - box.left, (button.top + button.bottom) / 2 - box.top);
}

}  // namespace driver
