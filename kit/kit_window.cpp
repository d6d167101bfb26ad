// A kit window. Sections: creation, show and position; properties; the
// window procedure. Frames are in kit_frame.cpp, input in kit_input.cpp.
#include "kit/kit_window.h"

#include "kit/gdiplus_session.h"
#include "kit/kit_window_internal.h"
#include "kit/pictures.h"
#include "runtime/check.h"
#include "runtime/text.h"
#include "runtime/trace.h"

namespace kit {
namespace {

constexpr wchar_t kClassName[] = L"VantorixKitWindow";

std::wstring Caption(const ControlDescription& control) {
  return control.caption ? WideFromText(control.caption) : std::wstring();
}

std::wstring AllCaptions(const WindowDescription& description) {
  std::wstring all;
  for (size_t i = 0; i < description.controlCount; ++i) all += Caption(description.controls[i]);
  return all;
}

}  // namespace

// ---- creation, show and position ----

KitWindow::KitWindow(const WindowDescription& description)
    : description_(description),
      scene_(description),
      mouse_(scene_),
      painter_(description.controlCount, AllCaptions(description)),
      edits_(description.controlCount),
      drawn_(description.controlCount),
      position_(description.position) {
  for (SceneIndex i : scene_.All()) {
    captions_.push_back(Caption(*scene_.node(i).description));
    if (Has(scene_.kind(i), kEditsText)) edits_[i.at()].text().Set(captions_.back());
  }
}

KitWindow::~KitWindow() {
  if (hwnd_) {
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

bool KitWindow::Create() {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
  wc.lpszClassName = kClassName;
  WNDCLASSEXW registered{};
  registered.cbSize = sizeof registered;
  if (!::GetClassInfoExW(instance, kClassName, &registered) && !VX_CHECK(::RegisterClassExW(&wc))) return false;

  POINT place = CentredPlace();
  hwnd_ = VX_CHECK(::CreateWindowExW(WS_EX_APPWINDOW, kClassName, description_.title,
                                     WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_BORDER, place.x,
                                     place.y, description_.width, description_.height, nullptr, nullptr, instance, this));
  VX_PHASE("system-window");
  if (!hwnd_ || !surface_.Create(description_.width, description_.height)) return false;
  for (SceneIndex i : scene_.All())
    if (Has(scene_.kind(i), kWindowSkin)) AttachSkin();
  return true;
}

// Integer division rounds towards zero, also for a screen narrower than the window.
POINT KitWindow::CentredPlace() const {
  return {(::GetSystemMetrics(SM_CXSCREEN) - description_.width) / 2,
          (::GetSystemMetrics(SM_CYSCREEN) - description_.height) / 2};
}

// The window-skin control takes the system caption and border away and makes
// the window layered: from now on the kit draws every pixel of it.
void KitWindow::AttachSkin() {
  LONG_PTR style = ::GetWindowLongPtrW(hwnd_, GWL_STYLE);
  ::SetWindowLongPtrW(hwnd_, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CAPTION | WS_BORDER | WS_THICKFRAME));
  LONG_PTR ex = ::GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
  ::SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, ex | WS_EX_LAYERED);
  ::SetWindowPos(hwnd_, nullptr, 0, 0, description_.width, description_.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void KitWindow::Show() {
  wholeFrame_ = true;
  DrawChanges();
  VX_PHASE("first-frame-drawn");
  int show = position_ == WindowPosition::Minimized   ? SW_SHOWMINIMIZED
             : position_ == WindowPosition::Maximized ? SW_SHOWMAXIMIZED
                                                      : SW_SHOW;
  ::ShowWindow(hwnd_, show);
}

void KitWindow::SetPosition(WindowPosition position) {
  position_ = position;
  // A value written while the window is hidden is only kept for the show.
  if (!::IsWindowVisible(hwnd_)) return;
  switch (position_) {
    case WindowPosition::Normal: ::ShowWindow(hwnd_, SW_RESTORE); break;
    case WindowPosition::Centred: {
      ::ShowWindow(hwnd_, SW_RESTORE);
      POINT place = CentredPlace();
      ::SetWindowPos(hwnd_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case WindowPosition::Minimized: ::ShowWindow(hwnd_, SW_MINIMIZE); break;
    case WindowPosition::Maximized: ::ShowWindow(hwnd_, SW_MAXIMIZE); break;
  }
}

// ---- properties ----

PropertyResult KitWindow::ReadProperty(int control, int number) { return ReadKitProperty(*this, control, number); }

// Writes change state only; what they show waits for the redraw pass.
void KitWindow::WriteProperty(int control, int number, const PropertyInput& value) {
  if (WriteKitProperty(*this, control, number, value)) RequestPass();
}

void KitWindow::SetPicture(const ByteBlock* block) {
  picture_.reset(block ? CopyBlock(block) : nullptr);
  background_.reset();
  ++pictureGeneration_;
  if (picture_ && picture_->length)
    background_ = DecodeResized(picture_->Bytes(), picture_->length, description_.width, description_.height);
}

// ---- the window procedure ----

LRESULT CALLBACK KitWindow::Procedure(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<KitWindow*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    self->hwnd_ = hwnd;
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<KitWindow*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return ::DefWindowProcW(hwnd, message, wp, lp);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return ::DefWindowProcW(hwnd, message, wp, lp);
  }
  return self->OnMessage(message, wp, lp);
}

LRESULT KitWindow::OnMessage(UINT message, WPARAM wp, LPARAM lp) {
  // Signed: with the mouse captured, points left of or above the window are negative.
  int x = static_cast<short>(LOWORD(lp)), y = static_cast<short>(HIWORD(lp));
  switch (message) {
    case WM_TIMER:
      if (wp == kPassTimer) RunPass();
      return 0;
    case WM_MOUSEMOVE: OnMouseMove(x, y); return 0;
    case WM_MOUSELEAVE: OnMouseLeave(); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnLeftButtonDown(x, y, message == WM_LBUTTONDBLCLK); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(x, y); return 0;
    case WM_CAPTURECHANGED:
      // Another window took the mouse: nothing stays held or being selected.
      if (reinterpret_cast<HWND>(lp) != hwnd_) {
        mouse_.CancelHold();
        selectingText_ = false;
        RequestPass();
      }
      return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(wp)) return 0;
      break;
    case WM_CHAR: OnChar(static_cast<wchar_t>(wp)); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: RequestPass(); break;
    case WM_SIZE:
      // Back from the taskbar: show the same picture again. Creating and
      // showing the window change no state, and Show has drawn it already.
      if (wp == SIZE_RESTORED && sizeState_ != SIZE_RESTORED) {
        wholeFrame_ = true;
        DrawChanges();
      }
      sizeState_ = wp;
      break;
    case WM_DESTROY:
      ::KillTimer(hwnd_, kPassTimer);
      timerRunning_ = false;
      NotifyWindowDestroyed(this);
      return 0;
  }
  return ::DefWindowProcW(hwnd_, message, wp, lp);
}

std::unique_ptr<LoadedWindow> CreateKitWindow(const WindowDescription& description) {
  if (!StartGdiplus()) return nullptr;
  auto window = std::make_unique<KitWindow>(description);
  if (!window->Create()) return nullptr;
  return window;
}

}  // namespace kit
