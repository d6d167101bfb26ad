// A kit window. Sections: the class; creation, show and position;
// properties; the redraw pass; mouse; keyboard; the window procedure.
#include "kit/kit_window.h"

#include <string>
#include <vector>

#include "kit/clipboard.h"
#include "kit/control_painter.h"
#include "kit/edit_box.h"
#include "kit/edit_keys.h"
#include "kit/gdiplus_session.h"
#include "kit/layered_surface.h"
#include "kit/mouse_behaviour.h"
#include "kit/pictures.h"
#include "kit/property_table.h"
#include "kit/queued_input.h"
#include "kit/scene.h"
#include "runtime/block.h"
#include "runtime/check.h"
#include "runtime/text.h"
#include "runtime/trace.h"

namespace kit {
namespace {

constexpr UINT_PTR kPassTimer = 1;
constexpr UINT kPassMilliseconds = 20;
constexpr wchar_t kClassName[] = L"VantorixKitWindow";

// The system clipboard, on behalf of the window.
class WindowClipboard : public EditClipboard {
 public:
  explicit WindowClipboard(HWND owner) : owner_(owner) {}
  void Copy(const std::wstring& text) override { CopyToClipboard(owner_, text); }
  std::wstring Paste() override { return PasteFromClipboard(owner_); }

 private:
  HWND owner_;
};

class KitWindow : public LoadedWindow, private PropertyHost {
 public:
  explicit KitWindow(const WindowDescription& description)
      : description_(description),
        scene_(description),
        mouse_(scene_),
        painter_(description.controlCount),
        edits_(description.controlCount),
        position_(description.position) {
    for (size_t i = 0; i < description.controlCount; ++i) {
      const char* caption = description.controls[i].caption;
      captions_.push_back(caption ? WideFromText(caption) : std::wstring());
      if (description.controls[i].kind == Kind::EditboxEx) edits_[i].text().Set(captions_[i]);
    }
  }
  ~KitWindow() override {
    if (hwnd_) {
      ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      ::DestroyWindow(hwnd_);
    }
  }

  bool Create();

  HWND Handle() const override { return hwnd_; }
  bool HasControl(int control) const override { return control == kWindowItself || scene_.IndexOf(control) >= 0; }
  PropertyResult ReadProperty(int control, int number) override;
  void WriteProperty(int control, int number, const PropertyInput& value) override;
  void RaiseCreated() override {
    if (description_.onCreated) description_.onCreated();
  }
  void Show() override;

 private:
  // PropertyHost
  Scene& scene() override { return scene_; }
  EditBox& edit(int index) override { return edits_[index]; }
  const ByteBlock* picture() const override { return picture_.get(); }
  void SetPicture(const ByteBlock* block) override;
  WindowPosition position() const override { return position_; }
  void SetPosition(WindowPosition position) override;

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
  LRESULT OnMessage(UINT message, WPARAM wp, LPARAM lp);

  void AttachSkin();
  POINT CentredPlace() const;

  void RequestPass();
  void RunPass();
  void Render();
  Rect CaptionRoom(int index) const;
  ControlLook LookOf(int index) const;

  bool AdmitsQueued(int x, int y);
  void OnMouseMove(int x, int y);
  void OnMouseLeave();
  void OnLeftDown(int x, int y, bool secondOfDoubleClick);
  void OnLeftUp(int x, int y);
  void OnCaptureLost();
  void Raise(const RaisedEvent& event, int x, int y);
  size_t EditIndexAt(int index, int x);
  bool OnKeyDown(WPARAM key);
  void OnChar(wchar_t ch);
  EditBox* FocusedEdit() { return mouse_.focused() >= 0 ? &edits_[mouse_.focused()] : nullptr; }

  const WindowDescription& description_;
  Scene scene_;
  MouseBehaviour mouse_;
  QueuedInputRule queued_;
  LayeredSurface surface_;
  ControlPainter painter_;
  std::vector<std::wstring> captions_;
  std::vector<EditBox> edits_;
  Owned<ByteBlock> picture_;                     // the window picture as written
  std::unique_ptr<Gdiplus::Bitmap> background_;  // ... decoded at window size
  WindowPosition position_;
  WPARAM sizeState_ = SIZE_RESTORED;  // as the last WM_SIZE gave it
  bool timerRunning_ = false;
  bool trackingLeave_ = false;
  bool selectingText_ = false;
  bool droppedPress_ = false;  // its release is dropped too
  HWND hwnd_ = nullptr;
};

// ---- creation, show and position ----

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
  for (size_t i = 0; i < scene_.size(); ++i)
    if (scene_.kind(static_cast<int>(i)) == Kind::WindowEx) AttachSkin();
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
  Render();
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

PropertyResult KitWindow::ReadProperty(int control, int number) {
  int i = control == kWindowItself ? kTheWindow : scene_.IndexOf(control);
  if (control != kWindowItself && i < 0) return {};
  return ReadKitProperty(*this, i, number);
}

// Writes change state only; what they show waits for the redraw pass.
void KitWindow::WriteProperty(int control, int number, const PropertyInput& value) {
  int i = control == kWindowItself ? kTheWindow : scene_.IndexOf(control);
  if (control != kWindowItself && i < 0) return;
  if (WriteKitProperty(*this, i, number, value)) RequestPass();
}

void KitWindow::SetPicture(const ByteBlock* block) {
  picture_.reset(block ? CopyBlock(block) : nullptr);
  background_.reset();
  if (picture_ && picture_->length)
    background_ = DecodeStretched(picture_->Bytes(), picture_->length, description_.width, description_.height);
}

// ---- the redraw pass ----

void KitWindow::RequestPass() {
  if (timerRunning_ || !hwnd_) return;
  timerRunning_ = ::SetTimer(hwnd_, kPassTimer, kPassMilliseconds, nullptr) != 0;
}

void KitWindow::RunPass() {
  ::KillTimer(hwnd_, kPassTimer);
  timerRunning_ = false;
  for (int hidden : scene_.ApplyPending()) {
    if (hidden == mouse_.focused()) selectingText_ = false;
    mouse_.Forget(hidden);
  }
  Render();
}

// A check box's one-line caption may run on past its box, as far as the
// enclosing panel lets it, rather than lose its last characters.
Rect KitWindow::CaptionRoom(int index) const {
  int parent = scene_.node(index).parent;
  Rect room = parent >= 0 ? scene_.Visible(parent) : Rect{0, 0, description_.width, description_.height};
  Rect box = scene_.Bounds(index);
  return Rect{box.left, box.top, room.right() - box.left, box.height}.Intersect(room);
}

ControlLook KitWindow::LookOf(int index) const {
  ControlLook look;
  look.hovered = mouse_.hovered() == index;
  look.pressed = look.hovered && mouse_.held() == index;
  look.focused = mouse_.focused() == index;
  look.ticked = scene_.node(index).ticked;
  return look;
}

void KitWindow::Render() {
  if (!surface_.canvas()) return;
  {
    Gdiplus::Graphics g(surface_.canvas());
    // The window's own background, covered by the window-skin control's picture.
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    g.Clear(Gdiplus::Color(255, GetRValue(face), GetGValue(face), GetBValue(face)));
    bool windowFocused = ::GetFocus() == hwnd_;
    for (size_t i = 0; i < scene_.size(); ++i) {
      int index = static_cast<int>(i);
      if (!scene_.Shown(index)) continue;
      Kind kind = scene_.kind(index);
      Rect room = CaptionRoom(index);
      Rect clip = kind == Kind::ChoiceboxEx ? room : scene_.Visible(index);
      if (clip.empty()) continue;
      g.SetClip(ToGdi(clip));
      ControlLook look = LookOf(index);
      PaintedControl control{*scene_.node(index).description,
                             scene_.Bounds(index),
                             room,
                             captions_[i],
                             look,
                             kind == Kind::EditboxEx ? &edits_[i] : nullptr,
                             background_.get(),
                             look.focused && windowFocused};
      painter_.Paint(g, index, control);
    }
    g.Flush(Gdiplus::FlushIntentionSync);
  }
  surface_.Present(hwnd_);
}

// ---- mouse ----

// Brings the page up to date, then applies the queued-input rule.
bool KitWindow::AdmitsQueued(int x, int y) {
  if (scene_.HasPending()) RunPass();
  return queued_.Admits(static_cast<DWORD>(::GetMessageTime()), scene_.HitTest(x, y));
}

size_t KitWindow::EditIndexAt(int index, int x) {
  EditBox& e = edits_[index];
  Rect box = scene_.Bounds(index);
  Gdiplus::Graphics g(surface_.canvas());
  e.Layout(g, painter_.fonts().Get(*scene_.node(index).description->font).font.get(), box.width);
  return e.IndexAt(x - box.left);
}

void KitWindow::OnMouseMove(int x, int y) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
    trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
  }
  int before = mouse_.hovered();
  mouse_.Move(x, y);
  if (selectingText_ && mouse_.focused() >= 0) {
    edits_[mouse_.focused()].text().MoveTo(EditIndexAt(mouse_.focused(), x), true);
    Render();
  } else if (mouse_.hovered() != before) {
    RequestPass();
  }
}

void KitWindow::OnMouseLeave() {
  trackingLeave_ = false;
  mouse_.Leave();
  RequestPass();
}

void KitWindow::OnLeftDown(int x, int y, bool secondOfDoubleClick) {
  if (mouse_.Press(x, y, secondOfDoubleClick)) {
    RequestPass();
    // The bare background is the window's title bar: the system moves it.
    if (!::IsZoomed(hwnd_)) {
      POINT screen{x, y};
      ::ClientToScreen(hwnd_, &screen);
      ::ReleaseCapture();
      ::SendMessageW(hwnd_, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
    }
    return;
  }
  ::SetCapture(hwnd_);
  int focused = mouse_.focused();
  if (focused >= 0 && !secondOfDoubleClick) {
    edits_[focused].text().MoveTo(EditIndexAt(focused, x), ::GetKeyState(VK_SHIFT) < 0);
    selectingText_ = true;
  }
  Render();
}

void KitWindow::OnLeftUp(int x, int y) {
  selectingText_ = false;
  std::vector<RaisedEvent> events = mouse_.Release(x, y);
  if (::GetCapture() == hwnd_) ::ReleaseCapture();
  // A check box shows its new state before its handlers run.
  bool toggled = !events.empty() && events[0].event == kClickEvent && scene_.kind(events[0].index) == Kind::ChoiceboxEx;
  if (toggled)
    Render();
  else
    RequestPass();
  for (const RaisedEvent& e : events) {
    Rect box = scene_.Bounds(e.index);
    Raise(e, x - box.left, y - box.top);
  }
  // The handlers changed the page: what this page shows is what they left.
  if (scene_.HasPending()) {
    std::vector<bool> shown(scene_.size());
    for (size_t i = 0; i < scene_.size(); ++i) shown[i] = scene_.Shown(static_cast<int>(i));
    queued_.NotePageChange(::GetTickCount(), std::move(shown));
  }
}

// Another window took the mouse: nothing stays held or being selected.
void KitWindow::OnCaptureLost() {
  mouse_.CancelHold();
  selectingText_ = false;
}

void KitWindow::Raise(const RaisedEvent& event, int x, int y) {
  const ControlDescription& c = *scene_.node(event.index).description;
  VX_TRACE("event %d %d", c.id, event.event);
  if (c.binding.event != event.event) return;
  if (c.binding.release)
    c.binding.release(x, y);
  else if (c.binding.click)
    c.binding.click();
}

// ---- keyboard: only the focused edit box listens ----

bool KitWindow::OnKeyDown(WPARAM key) {
  EditBox* e = FocusedEdit();
  if (!e) return false;
  unsigned modifiers = kNoModifier;
  if (::GetKeyState(VK_SHIFT) < 0) modifiers |= kShift;
  if (::GetKeyState(VK_CONTROL) < 0) modifiers |= kControl;
  WindowClipboard clipboard(hwnd_);
  if (!RunEditCommand(CommandForKey(static_cast<unsigned>(key), modifiers), modifiers, e->text(), clipboard))
    return false;
  Render();
  return true;
}

void KitWindow::OnChar(wchar_t ch) {
  EditBox* e = FocusedEdit();
  if (!e) return;
  e->text().Type(ch);
  Render();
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
    case WM_LBUTTONDBLCLK:
      droppedPress_ = !AdmitsQueued(x, y);
      if (!droppedPress_) OnLeftDown(x, y, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
      if (AdmitsQueued(x, y) && !droppedPress_) OnLeftUp(x, y);
      droppedPress_ = false;
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lp) != hwnd_) OnCaptureLost();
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
      if (wp == SIZE_RESTORED && sizeState_ != SIZE_RESTORED) Render();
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

}  // namespace

std::unique_ptr<LoadedWindow> CreateKitWindow(const WindowDescription& description) {
  if (!StartGdiplus()) return nullptr;
  auto window = std::make_unique<KitWindow>(description);
  if (!window->Create()) return nullptr;
  return window;
}

}  // namespace kit
