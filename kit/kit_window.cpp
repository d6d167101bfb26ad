// A kit window. Sections: the class; creation and the drawing surface;
// properties; the redraw pass and drawing; mouse; keyboard; the window procedure.
#include "kit/kit_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/clipboard.h"
#include "kit/edit_text.h"
#include "kit/fonts.h"
#include "kit/gdiplus.h"
#include "kit/mouse_behaviour.h"
#include "kit/painter.h"
#include "kit/property_numbers.h"
#include "kit/scene.h"
#include "runtime/block.h"
#include "runtime/check.h"
#include "runtime/handle.h"
#include "runtime/text.h"
#include "runtime/trace.h"

namespace kit {
namespace {

constexpr UINT_PTR kPassTimer = 1;
constexpr UINT kPassMilliseconds = 20;
constexpr wchar_t kClassName[] = L"VantorixKitWindow";

int VisibleFlagNumber(Kind kind) {
  switch (kind) {
    case Kind::ShapeframeEx: return kShapeframeVisible;
    case Kind::ButtonEx: return kButtonVisible;
    case Kind::LabelEx: return kLabelVisible;
    default: return -1;
  }
}

struct EditState {
  EditText text;
  float scroll = 0;
  std::wstring measured;  // the text that offsets belong to
  std::vector<float> offsets{0.0f};
};

class KitWindow : public LoadedWindow {
 public:
  explicit KitWindow(const WindowDescription& description)
      : description_(description), scene_(description), mouse_(scene_), position_(description.position) {
    for (size_t i = 0; i < description.controlCount; ++i) {
      const char* caption = description.controls[i].caption;
      captions_.push_back(caption ? WideFromText(caption) : std::wstring());
    }
    edits_.resize(description.controlCount);
    stretched_.resize(description.controlCount);
    for (size_t i = 0; i < description.controlCount; ++i)
      if (description.controls[i].kind == Kind::EditboxEx) edits_[i].text.Set(captions_[i]);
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
  PropertyValue ReadProperty(int control, int number) override;
  void WriteProperty(int control, int number, const PropertyValue& value) override;
  void RaiseCreated() override {
    if (description_.onCreated) description_.onCreated();
  }
  void Show() override;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wp, LPARAM lp);
  LRESULT OnMessage(UINT message, WPARAM wp, LPARAM lp);

  bool MakeSurface();
  void AttachSkin();
  void SetPosition(int position);

  void RequestPass();
  void RunPass();
  bool SettlePendingPage(int x, int y);
  void Render();
  void PaintControl(Gdiplus::Graphics& g, int index);
  void PaintEdit(Gdiplus::Graphics& g, int index, const Rect& box);
  void MeasureEdit(int index);
  Rect CaptionRoom(int index) const {
    int parent = scene_.node(index).parent;
    Rect room = parent >= 0 ? scene_.Visible(parent) : Rect{0, 0, description_.width, description_.height};
    Rect box = scene_.Bounds(index);
    return Rect{box.left, box.top, room.right() - box.left, box.height}.Intersect(room);
  }
  size_t EditIndexAt(int index, int x);

  void OnMouseMove(int x, int y);
  void OnLeftDown(int x, int y, bool secondOfDoubleClick);
  void OnLeftUp(int x, int y);
  void Raise(const RaisedEvent& event, int x, int y);
  bool OnKeyDown(WPARAM key);
  void OnChar(wchar_t ch);
  EditState* FocusedEdit() { return mouse_.focused() >= 0 ? &edits_[mouse_.focused()] : nullptr; }

  const WindowDescription& description_;
  Scene scene_;
  MouseBehaviour mouse_;
  std::vector<std::wstring> captions_;
  std::vector<EditState> edits_;
  int position_;
  bool timerRunning_ = false;
  bool trackingLeave_ = false;
  bool selectingText_ = false;
  bool droppedPress_ = false;  // its release is dropped too
  DWORD pageChangeHandledAt_ = 0;  // tick count when a handler that changed the page returned
  std::vector<bool> shownBeforePageChange_;

  // GDI+ objects go before the window's surface they may point into.
  UniqueBitmap dib_;
  UniqueMemoryDc dc_;
  std::unique_ptr<SelectedObject> selection_;
  std::unique_ptr<Gdiplus::Bitmap> canvas_;  // draws straight into dib_
  PictureCache pictures_;
  FontCache fonts_;
  std::vector<std::unique_ptr<Gdiplus::Bitmap>> stretched_;  // picture boxes at their size
  Owned<ByteBlock> picture_;                                 // the window picture as written
  std::unique_ptr<Gdiplus::Bitmap> background_;              // ... decoded at window size
  HWND hwnd_ = nullptr;
};

// ---- creation and the drawing surface ----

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

  // Integer division rounds towards zero, also for a screen narrower than the window.
  int x = (::GetSystemMetrics(SM_CXSCREEN) - description_.width) / 2;
  int y = (::GetSystemMetrics(SM_CYSCREEN) - description_.height) / 2;
  hwnd_ = VX_CHECK(::CreateWindowExW(WS_EX_APPWINDOW, kClassName, description_.title,
                                     WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_BORDER, x, y,
                                     description_.width, description_.height, nullptr, nullptr, instance, this));
  if (!hwnd_ || !MakeSurface()) return false;
  for (size_t i = 0; i < scene_.size(); ++i)
    if (scene_.kind(static_cast<int>(i)) == Kind::WindowEx) AttachSkin();
  return true;
}

bool KitWindow::MakeSurface() {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = description_.width;
  info.bmiHeader.biHeight = -description_.height;  // top-down rows, as GDI+ expects
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dib_.reset(VX_CHECK(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
  dc_.reset(VX_CHECK(::CreateCompatibleDC(nullptr)));
  if (!dib_ || !dc_ || !bits) return false;
  selection_ = std::make_unique<SelectedObject>(dc_.get(), dib_.get());
  canvas_ = std::make_unique<Gdiplus::Bitmap>(description_.width, description_.height, description_.width * 4, PixelFormat32bppPARGB,
                                              static_cast<BYTE*>(bits));
  return canvas_->GetLastStatus() == Gdiplus::Ok;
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
  ::ShowWindow(hwnd_, position_ == 2 ? SW_SHOWMINIMIZED : position_ == 3 ? SW_SHOWMAXIMIZED : SW_SHOW);
}

void KitWindow::SetPosition(int position) {
  position_ = std::clamp(position, 0, 3);
  // A value written while the window is hidden is only kept for the show.
  if (!::IsWindowVisible(hwnd_)) return;
  switch (position_) {
    case 0: ::ShowWindow(hwnd_, SW_RESTORE); break;
    case 1: {
      ::ShowWindow(hwnd_, SW_RESTORE);
      int x = (::GetSystemMetrics(SM_CXSCREEN) - description_.width) / 2;
      int y = (::GetSystemMetrics(SM_CYSCREEN) - description_.height) / 2;
      ::SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    }
    case 2: ::ShowWindow(hwnd_, SW_MINIMIZE); break;
    default: ::ShowWindow(hwnd_, SW_MAXIMIZE); break;
  }
}

// ---- properties ----

PropertyValue KitWindow::ReadProperty(int control, int number) {
  if (control == kWindowItself)
    return number == kWindowPositionProperty ? PropertyValue::Integer(position_) : PropertyValue{};
  int i = scene_.IndexOf(control);
  if (i < 0) return {};
  Kind kind = scene_.kind(i);
  if (number == VisibleFlagNumber(kind)) return PropertyValue::Integer(scene_.OwnVisible(i) ? 1 : 0);
  if (kind == Kind::ChoiceboxEx && number == kChoiceboxTicked) return PropertyValue::Integer(scene_.node(i).ticked ? 1 : 0);
  PropertyValue value;
  if (kind == Kind::EditboxEx && number == kEditboxText) {
    value.kind = PropertyValue::Kind::Text;
    value.text = TextFromWide(edits_[i].text.text().c_str());
  } else if (kind == Kind::WindowEx && number == kWindowExPicture) {
    value.kind = PropertyValue::Kind::Block;
    value.block = picture_ && picture_->length ? CopyBlock(picture_.get()) : nullptr;
  }
  return value;
}

// Writes change state only; what they show waits for the redraw pass.
void KitWindow::WriteProperty(int control, int number, const PropertyValue& value) {
  if (control == kWindowItself) {
    if (number == kWindowPositionProperty) SetPosition(value.integer);
    return;
  }
  int i = scene_.IndexOf(control);
  if (i < 0) return;
  Kind kind = scene_.kind(i);
  if (number == VisibleFlagNumber(kind)) {
    scene_.RequestVisible(i, value.integer != 0);
  } else if (kind == Kind::ChoiceboxEx && number == kChoiceboxTicked) {
    scene_.SetTicked(i, value.integer != 0);
  } else if (kind == Kind::EditboxEx && number == kEditboxText) {
    edits_[i].text.Set(WideFromText(TextOrEmpty(value.text)));
  } else if (kind == Kind::WindowEx && number == kWindowExPicture) {
    picture_.reset(value.block ? CopyBlock(value.block) : nullptr);
    background_.reset();
    if (picture_ && picture_->length) {
      background_ = DecodeStretched(picture_->Bytes(), picture_->length, description_.width, description_.height);
    }
  } else {
    return;
  }
  RequestPass();
}

// ---- the redraw pass and drawing ----

void KitWindow::RequestPass() {
  if (timerRunning_ || !hwnd_) return;
  timerRunning_ = ::SetTimer(hwnd_, kPassTimer, kPassMilliseconds, nullptr) != 0;
}

void KitWindow::RunPass() {
  ::KillTimer(hwnd_, kPassTimer);
  timerRunning_ = false;
  if (scene_.HasPending()) {
    shownBeforePageChange_.resize(scene_.size());
    for (size_t i = 0; i < scene_.size(); ++i) shownBeforePageChange_[i] = scene_.Shown(static_cast<int>(i));
  }
  for (int hidden : scene_.ApplyPending()) {
    if (hidden == mouse_.focused()) selectingText_ = false;
    mouse_.Forget(hidden);
  }
  Render();
}

// A press or release made while a handler changed the page waited in the
// queue and was aimed at the page that was left. It must reach neither that
// page (a double click would install twice) nor what the new page has in its
// place (the finish button lies where the custom-install label was): it
// counts only on a control that both pages show, such as a title button.
bool KitWindow::SettlePendingPage(int x, int y) {
  if (scene_.HasPending()) RunPass();
  LONG madeAt = ::GetMessageTime();
  if (pageChangeHandledAt_ == 0 || static_cast<LONG>(madeAt - pageChangeHandledAt_) > 0) return true;
  int hit = scene_.HitTest(x, y);
  return hit >= 0 && static_cast<size_t>(hit) < shownBeforePageChange_.size() && shownBeforePageChange_[hit];
}

void KitWindow::Render() {
  if (!canvas_) return;
  {
    Gdiplus::Graphics g(canvas_.get());
    // The window's own background, covered by the window-skin control's picture.
    COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    g.Clear(Gdiplus::Color(255, GetRValue(face), GetGValue(face), GetBValue(face)));
    for (size_t i = 0; i < scene_.size(); ++i) {
      int index = static_cast<int>(i);
      if (!scene_.Shown(index)) continue;
      Rect clip = scene_.Visible(index);
      // A check box's one-line caption may run on past its box, as far as
      // the enclosing panel lets it, rather than lose its last characters.
      if (scene_.kind(index) == Kind::ChoiceboxEx) clip = CaptionRoom(index);
      if (clip.empty()) continue;
      g.SetClip(ToGdi(clip));
      PaintControl(g, index);
    }
    g.Flush(Gdiplus::FlushIntentionSync);
  }
  SIZE size{description_.width, description_.height};
  POINT origin{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  VX_CHECK(::UpdateLayeredWindow(hwnd_, nullptr, nullptr, &size, dc_.get(), &origin, 0, &blend, ULW_ALPHA));
}

void KitWindow::PaintControl(Gdiplus::Graphics& g, int index) {
  const ControlDescription& c = *scene_.node(index).description;
  Rect box = scene_.Bounds(index);
  bool hovered = mouse_.hovered() == index;
  bool pressed = hovered && mouse_.held() == index;
  const Skin* skin = c.skin;
  auto skinPicture = [&](int state) -> Gdiplus::Bitmap* {
    if (!skin) return nullptr;
    Gdiplus::Bitmap* picture = pictures_.Get(skin->pictures[state]);
    return picture ? picture : pictures_.Get(skin->pictures[0]);
  };
  const Margins plain{0, 0, 0, 0};
  const Margins& margins = skin ? skin->margins[0] : plain;
  const TextFont* font = c.font ? &fonts_.Get(*c.font) : nullptr;
  const TextLayout centred{Align::Centre, Align::Centre, false};

  switch (c.kind) {
    case Kind::WindowEx:
      if (background_) g.DrawImage(background_.get(), 0, 0, description_.width, description_.height);
      break;
    case Kind::PictureEx: {
      const Picture* own = c.extras.picture ? c.extras.picture : skin ? skin->pictures[0] : nullptr;
      Gdiplus::Bitmap* picture = pictures_.Get(own);
      if (picture && !stretched_[index]) stretched_[index] = StretchPicture(*picture, box.width, box.height);
      if (stretched_[index]) g.DrawImage(stretched_[index].get(), box.left, box.top, box.width, box.height);
      break;
    }
    case Kind::ButtonEx:
    case Kind::SuperbuttonEx:
      PaintStretched(g, skinPicture(pressed ? 2 : hovered ? 1 : 0), box, margins);
      if (font) PaintText(g, captions_[index], *font, *c.font, c.textColour, box, centred);
      break;
    case Kind::LabelEx: {
      Argb colour = c.textColour;
      if (c.extras.hover) colour = pressed ? c.extras.pressed : hovered ? c.extras.hover : c.textColour;
      if (font) PaintText(g, captions_[index], *font, *c.font, colour, box, c.layout);
      break;
    }
    case Kind::ChoiceboxEx: {
      Gdiplus::Bitmap* picture = skinPicture((scene_.node(index).ticked ? 2 : 0) + (hovered ? 1 : 0));
      int width = 0;
      if (picture) {
        width = static_cast<int>(picture->GetWidth());
        int height = static_cast<int>(picture->GetHeight());
        g.DrawImage(picture, box.left, box.top + (box.height - height) / 2, width, height);
      }
      Rect room = CaptionRoom(index);
      Rect text{box.left + width, box.top, std::max(box.width, room.right() - box.left) - width, box.height};
      if (font) PaintText(g, captions_[index], *font, *c.font, c.textColour, text, c.layout);
      break;
    }
    case Kind::ShapeframeEx:
      if (skin) PaintPanel(g, box, *skin);
      break;
    case Kind::EditboxEx:
      PaintStretched(g, skinPicture(mouse_.focused() == index ? 2 : hovered ? 1 : 0), box, margins);
      if (skin) PaintStretched(g, pictures_.Get(skin->frame), box, margins);
      if (font) PaintEdit(g, index, box);
      break;
  }
}

void KitWindow::MeasureEdit(int index) {
  EditState& e = edits_[index];
  if (e.measured != e.text.text() || e.offsets.size() != e.text.text().size() + 1) {
    Gdiplus::Graphics g(canvas_.get());
    e.offsets = CaretOffsets(g, e.text.text(), fonts_.Get(*scene_.node(index).description->font).font.get());
    e.measured = e.text.text();
  }
  // Keep the caret in view; scroll back as far as the text allows.
  float inner = static_cast<float>(scene_.Bounds(index).width - 2 * kEditInset - 1);
  float caret = e.offsets[e.text.caret()], total = e.offsets.back();
  if (caret - e.scroll > inner) e.scroll = caret - inner;
  if (caret < e.scroll) e.scroll = caret;
  e.scroll = std::max(0.0f, std::min(e.scroll, total - inner));
}

void KitWindow::PaintEdit(Gdiplus::Graphics& g, int index, const Rect& box) {
  MeasureEdit(index);
  EditState& e = edits_[index];
  bool caret = mouse_.focused() == index && ::GetFocus() == hwnd_;
  EditLine line{e.text.text(), e.offsets, e.text.caret(), e.text.SelectionStart(), e.text.SelectionEnd(), caret,
                e.scroll};
  const ControlDescription& c = *scene_.node(index).description;
  PaintEditLine(g, line, fonts_.Get(*c.font).font.get(), c.textColour, box);
}

size_t KitWindow::EditIndexAt(int index, int x) {
  MeasureEdit(index);
  const EditState& e = edits_[index];
  float at = static_cast<float>(x - scene_.Bounds(index).left - kEditInset) + e.scroll;
  size_t best = 0;
  for (size_t i = 1; i < e.offsets.size(); ++i)
    if (at >= (e.offsets[i - 1] + e.offsets[i]) / 2) best = i;
  return best;
}

// ---- mouse ----

void KitWindow::OnMouseMove(int x, int y) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
    trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
  }
  int before = mouse_.hovered();
  mouse_.Move(x, y);
  if (selectingText_ && mouse_.focused() >= 0) {
    edits_[mouse_.focused()].text.MoveTo(EditIndexAt(mouse_.focused(), x), true);
    Render();
  } else if (mouse_.hovered() != before) {
    RequestPass();
  }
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
    edits_[focused].text.MoveTo(EditIndexAt(focused, x), ::GetKeyState(VK_SHIFT) < 0);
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
  if (scene_.HasPending()) pageChangeHandledAt_ = ::GetTickCount();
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
  EditState* e = FocusedEdit();
  if (!e) return false;
  bool shift = ::GetKeyState(VK_SHIFT) < 0, control = ::GetKeyState(VK_CONTROL) < 0;
  EditText& t = e->text;
  switch (key) {
    case VK_LEFT: t.Left(shift); break;
    case VK_RIGHT: t.Right(shift); break;
    case VK_HOME: t.Home(shift); break;
    case VK_END: t.End(shift); break;
    case VK_BACK: t.Backspace(); break;
    case VK_DELETE: t.Delete(); break;
    case 'A':
      if (!control) return false;
      t.SelectAll();
      break;
    case 'C':
    case 'X':
      if (!control) return false;
      if (t.HasSelection()) {
        CopyToClipboard(hwnd_, t.Selected());
        if (key == 'X') t.Insert(L"");
      }
      break;
    case 'V':
      if (!control) return false;
      t.Insert(PasteFromClipboard(hwnd_));
      break;
    default: return false;
  }
  Render();
  return true;
}

void KitWindow::OnChar(wchar_t ch) {
  EditState* e = FocusedEdit();
  if (!e) return;
  e->text.Type(ch);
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
    case WM_MOUSELEAVE:
      trackingLeave_ = false;
      mouse_.Leave();
      RequestPass();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      droppedPress_ = !SettlePendingPage(x, y);
      if (!droppedPress_) OnLeftDown(x, y, message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_LBUTTONUP:
      if (SettlePendingPage(x, y) && !droppedPress_) OnLeftUp(x, y);
      droppedPress_ = false;
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lp) != hwnd_) {
        mouse_.CancelHold();
        selectingText_ = false;
      }
      return 0;
    case WM_KEYDOWN:
      if (OnKeyDown(wp)) return 0;
      break;
    case WM_CHAR: OnChar(static_cast<wchar_t>(wp)); return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: RequestPass(); break;
    case WM_SIZE:
      // Back from the taskbar: show the same picture again.
      if (wp == SIZE_RESTORED) Render();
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
