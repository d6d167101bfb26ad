// A kit window's frames: the redraw pass, what changed since the last frame,
// drawing it and presenting it.
#include "kit/gdiplus_convert.h"
#include "kit/kit_window_internal.h"
#include "runtime/trace.h"

namespace kit {

bool DrawnControl::operator==(const DrawnControl& o) const {
  return shown == o.shown && look == o.look && caret == o.caret && text == o.text && caretAt == o.caretAt &&
         anchor == o.anchor && picture == o.picture;
}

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
  DrawChanges();
}

// Draws over the last frame only where something changed, and presents that.
void KitWindow::DrawChanges() {
  Rect changed = TakeChanged();
  if (changed.empty() || !surface_.canvas()) return;
  {
    Gdiplus::Graphics g(surface_.canvas());
    g.SetClip(ToGdi(changed));
    DrawFrame(g);
    g.Flush(Gdiplus::FlushIntentionSync);
  }
  Present(changed);
#ifdef VANTORIX_TRACE
  // Lets a benchmark see when typed text has reached the screen.
  for (size_t i = 0; i < scene_.size(); ++i)
    if (scene_.kind(static_cast<int>(i)) == Kind::EditboxEx && scene_.Shown(static_cast<int>(i)))
      VX_TRACE("frame edit %d %u", scene_.node(static_cast<int>(i)).description->id,
               static_cast<unsigned>(edits_[i].text().text().size()));
#endif
}

// The rectangle around every control that looks different from the last
// frame, and the looks noted as drawn.
Rect KitWindow::TakeChanged() {
  Rect changed = wholeFrame_ ? WholeWindow() : Rect{};
  wholeFrame_ = false;
  for (size_t i = 0; i < scene_.size(); ++i) {
    DrawnControl now = Looks(static_cast<int>(i));
    if (now == drawn_[i]) continue;
    changed = changed.Union(ClipOf(static_cast<int>(i)));
    drawn_[i] = std::move(now);
  }
  return changed.Intersect(WholeWindow());
}

DrawnControl KitWindow::Looks(int index) const {
  DrawnControl d;
  d.shown = scene_.Shown(index);
  if (!d.shown) return d;
  d.look = LookOf(index);
  switch (scene_.kind(index)) {
    case Kind::EditboxEx: {
      const EditText& t = edits_[index].text();
      d.caret = d.look.focused && ::GetFocus() == hwnd_;
      d.text = t.text();
      d.caretAt = t.caret();
      d.anchor = t.anchor();
      break;
    }
    case Kind::WindowEx: d.picture = pictureGeneration_; break;
    default: break;
  }
  return d;
}

// A check box's one-line caption may run on past its box, as far as the
// enclosing panel lets it, rather than lose its last characters.
Rect KitWindow::CaptionRoom(int index) const {
  int parent = scene_.node(index).parent;
  Rect room = parent >= 0 ? scene_.VisibleBounds(parent) : WholeWindow();
  Rect box = scene_.Bounds(index);
  return Rect{box.left, box.top, room.right() - box.left, box.height}.Intersect(room);
}

// Where a control draws: nothing of it lies outside.
Rect KitWindow::ClipOf(int index) const {
  return scene_.kind(index) == Kind::ChoiceboxEx ? CaptionRoom(index) : scene_.VisibleBounds(index);
}

ControlLook KitWindow::LookOf(int index) const {
  ControlLook look;
  look.hovered = mouse_.hovered() == index;
  look.pressed = look.hovered && mouse_.held() == index;
  look.focused = mouse_.focused() == index;
  look.ticked = scene_.node(index).ticked;
  return look;
}

void KitWindow::DrawFrame(Gdiplus::Graphics& g) {
  Gdiplus::Rect bounds;
  g.GetClipBounds(&bounds);
  Rect area = Rect{bounds.X, bounds.Y, bounds.Width, bounds.Height}.Intersect(WholeWindow());
  if (area.empty()) return;
  // The window's own background, covered by the window-skin control's picture.
  COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  Gdiplus::SolidBrush faceBrush(Gdiplus::Color(255, GetRValue(face), GetGValue(face), GetBValue(face)));
  g.SetClip(ToGdi(area));
  g.FillRectangle(&faceBrush, ToGdi(area));
  bool windowFocused = ::GetFocus() == hwnd_;
  for (size_t i = 0; i < scene_.size(); ++i) {
    int index = static_cast<int>(i);
    if (!scene_.Shown(index)) continue;
    Rect clip = ClipOf(index).Intersect(area);
    if (clip.empty()) continue;
    g.SetClip(ToGdi(clip));
    ControlLook look = LookOf(index);
    Kind kind = scene_.kind(index);
    PaintedControl control{*scene_.node(index).description,
                           scene_.Bounds(index),
                           CaptionRoom(index),
                           captions_[i],
                           look,
                           kind == Kind::EditboxEx ? &edits_[i] : nullptr,
                           background_.get(),
                           look.focused && windowFocused};
    painter_.Paint(g, index, control);
  }
  g.SetClip(ToGdi(area));
}

void KitWindow::Present(const Rect& area) { surface_.Present(hwnd_, area); }

}  // namespace kit
