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

Rect KitWindow::RunPass() {
  ::KillTimer(hwnd_, kPassTimer);
  timerRunning_ = false;
  for (SceneIndex hidden : scene_.ApplyPending()) {
    if (hidden == mouse_.focused()) selectingText_ = false;
    mouse_.Forget(hidden);
  }
  return DrawChanges();
}

// Draws over the last frame only where something changed, and presents that.
// Nothing while the window is minimized: restoring it draws the whole frame.
Rect KitWindow::DrawChanges() {
  if (::IsIconic(hwnd_)) return {};
  Rect changed = TakeChanged();
  if (changed.empty() || !surface_.canvas()) return {};
  {
    Gdiplus::Graphics g(surface_.canvas());
    g.SetClip(ToGdi(changed));
    DrawFrame(g);
    g.Flush(Gdiplus::FlushIntentionSync);
  }
  Present(changed);
#ifdef VANTORIX_TRACE
  // Lets a benchmark see when typed text has reached the screen.
  for (SceneIndex i : scene_.All())
    if (Has(scene_.kind(i), kEditsText) && scene_.Shown(i))
      VX_TRACE("frame edit %d %u", scene_.id(i).value, static_cast<unsigned>(edits_[i.at()].text().text().size()));
#endif
  return changed;
}

// The rectangle around every control that looks different from the last
// frame, and the looks noted as drawn.
Rect KitWindow::TakeChanged() {
  Rect changed = wholeFrame_ ? WholeWindow() : Rect{};
  wholeFrame_ = false;
  for (SceneIndex i : scene_.All()) {
    DrawnControl now = StateToDraw(i);
    if (now == drawn_[i.at()]) continue;
    changed = changed.Union(ClipOf(i));
    drawn_[i.at()] = std::move(now);
  }
  return changed.Intersect(WholeWindow());
}

DrawnControl KitWindow::StateToDraw(SceneIndex index) const {
  DrawnControl d;
  d.shown = scene_.Shown(index);
  if (!d.shown) return d;
  d.look = LookOf(index);
  Kind kind = scene_.kind(index);
  if (Has(kind, kEditsText)) {
    const EditText& t = edits_[index.at()].text();
    d.caret = d.look.focused && ::GetFocus() == hwnd_;
    d.text = t.text();
    d.caretAt = t.caret();
    d.anchor = t.anchor();
  }
  if (Has(kind, kWindowSkin)) d.picture = pictureGeneration_;
  return d;
}

// A one-line caption that runs on past its box (a check box's) may go as
// far as the enclosing panel lets it, rather than lose its last characters.
Rect KitWindow::CaptionRoom(SceneIndex index) const {
  SceneIndex parent = scene_.node(index).parent;
  Rect room = parent.none() ? WholeWindow() : scene_.VisibleBounds(parent);
  Rect box = scene_.Bounds(index);
  return Rect{box.left, box.top, room.right() - box.left, box.height}.Intersect(room);
}

// Where a control draws: nothing of it lies outside.
Rect KitWindow::ClipOf(SceneIndex index) const {
  return Has(scene_.kind(index), kCaptionRunsOn) ? CaptionRoom(index) : scene_.VisibleBounds(index);
}

// Hover and press count only where they show: entering a panel draws nothing.
ControlLook KitWindow::LookOf(SceneIndex index) const {
  ControlLook look;
  if (HasHoverLook(*scene_.node(index).description)) {
    look.hovered = mouse_.hovered() == index;
    look.pressed = look.hovered && mouse_.held() == index;
  }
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
  for (SceneIndex index : scene_.All()) {
    if (!scene_.Shown(index)) continue;
    Rect clip = ClipOf(index).Intersect(area);
    if (clip.empty()) continue;
    g.SetClip(ToGdi(clip));
    ControlLook look = LookOf(index);
    PaintedControl control{*scene_.node(index).description,
                           scene_.Bounds(index),
                           CaptionRoom(index),
                           captions_[index.at()],
                           look,
                           Has(scene_.kind(index), kEditsText) ? &edits_[index.at()] : nullptr,
                           background_.get(),
                           look.focused && windowFocused};
    painter_.Paint(g, index, control);
  }
  g.SetClip(ToGdi(area));
}

void KitWindow::Present(const Rect& area) { surface_.Present(hwnd_, area); }

}  // namespace kit
