// A kit window's mouse and keyboard. Input changes state and asks for the
// redraw pass, which draws once the queue is empty; presses and a check box's
// toggle are drawn at once, before anything they start.
#include "kit/clipboard.h"
#include "kit/edit_keys.h"
#include "kit/kit_window_internal.h"
#include "runtime/trace.h"

namespace kit {
namespace {

// The system clipboard, on behalf of the window.
class WindowClipboard : public EditClipboard {
 public:
  explicit WindowClipboard(HWND owner) : owner_(owner) {}
  void Copy(const std::wstring& text) override { CopyToClipboard(owner_, text); }
  std::wstring Paste() override { return PasteFromClipboard(owner_); }

 private:
  HWND owner_;
};

}  // namespace

// ---- mouse ----

// Against the line as last drawn, which is what the pointer was aimed at:
// typing not drawn yet may have scrolled the line since.
size_t KitWindow::EditIndexAt(SceneIndex index, int x) {
  return edits_[index.at()].IndexAt(x - scene_.Bounds(index).left);
}

void KitWindow::OnMouseMove(int x, int y) {
  if (!trackingLeave_) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
    trackingLeave_ = ::TrackMouseEvent(&track) != FALSE;
  }
  SceneIndex before = mouse_.hovered();
  mouse_.Move(x, y);
  if (selectingText_ && FocusedEdit()) {
    FocusedEdit()->text().MoveTo(EditIndexAt(mouse_.focused(), x), true);
    RequestPass();
  } else if (mouse_.hovered() != before) {
    RequestPass();
  }
}

void KitWindow::OnMouseLeave() {
  trackingLeave_ = false;
  mouse_.Leave();
  RequestPass();
}

// The page is brought up to date first: the queued-input rule asks what shows now.
void KitWindow::OnLeftButtonDown(int x, int y, bool secondOfDoubleClick) {
  if (scene_.HasPending()) RunPass();
  if (queued_.Press(static_cast<DWORD>(::GetMessageTime()), scene_.HitTest(x, y)) == Verdict::Counts)
    ActOnPress(x, y, secondOfDoubleClick);
}

void KitWindow::OnLeftButtonUp(int x, int y) {
  if (scene_.HasPending()) RunPass();
  switch (queued_.Release(static_cast<DWORD>(::GetMessageTime()), scene_.HitTest(x, y))) {
    case Verdict::Counts: ActOnRelease(x, y); break;
    case Verdict::EndsHold: EndHold(); break;
    case Verdict::Dropped: break;
  }
}

void KitWindow::ActOnPress(int x, int y, bool secondOfDoubleClick) {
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
  if (FocusedEdit() && !secondOfDoubleClick) {
    FocusedEdit()->text().MoveTo(EditIndexAt(mouse_.focused(), x), ::GetKeyState(VK_SHIFT) < 0);
    selectingText_ = true;
  }
  DrawChanges();
}

void KitWindow::ActOnRelease(int x, int y) {
  selectingText_ = false;
  Released released = mouse_.Release(x, y);
  if (::GetCapture() == hwnd_) ::ReleaseCapture();
  // A check box shows its new state before its handlers run.
  if (released.toggled)
    DrawChanges();
  else
    RequestPass();
  for (const RaisedEvent& e : released.events) {
    Rect box = scene_.Bounds(e.index);
    Raise(e, x - box.left, y - box.top);
  }
  std::vector<bool> shown(scene_.size());
  for (SceneIndex i : scene_.All()) shown[i.at()] = scene_.Shown(i);
  queued_.AfterHandlers(::GetTickCount(), scene_.HasPending(), std::move(shown));
}

void KitWindow::EndHold() {
  mouse_.CancelHold();
  selectingText_ = false;
  if (::GetCapture() == hwnd_) ::ReleaseCapture();
  RequestPass();
}

void KitWindow::Raise(const RaisedEvent& event, int x, int y) {
  const ControlDescription& c = *scene_.node(event.index).description;
  VX_TRACE("event %d %d", c.id.value, event.event);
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
  RequestPass();
  return true;
}

void KitWindow::OnChar(wchar_t ch) {
  EditBox* e = FocusedEdit();
  if (!e) return;
  e->text().Type(ch);
  RequestPass();
}

}  // namespace kit
