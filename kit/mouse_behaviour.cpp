#include "kit/mouse_behaviour.h"

namespace kit {

bool MouseBehaviour::Press(int x, int y, bool secondOfDoubleClick) {
  int hit = scene_.HitTest(x, y);
  hovered_ = hit;
  held_ = -1;
  focused_ = hit >= 0 && Has(scene_.kind(hit), kTakesFocus) ? hit : -1;
  if (hit < 0) return true;
  if (!secondOfDoubleClick) held_ = hit;
  return false;
}

Released MouseBehaviour::Release(int x, int y) {
  int hit = scene_.HitTest(x, y);
  hovered_ = hit;
  int held = held_;
  held_ = -1;
  Released released;
  if (hit < 0) return released;
  Kind k = scene_.kind(hit);
  if (held == hit && Has(k, kFiresOnClick)) {
    released.toggled = Has(k, kToggles);
    if (released.toggled) scene_.SetTicked(hit, !scene_.node(hit).ticked);
    released.events.push_back({hit, kClickEvent});
  }
  if (Has(k, kFiresOnRelease)) released.events.push_back({hit, kReleaseEvent});
  return released;
}

void MouseBehaviour::Forget(int index) {
  if (hovered_ == index) hovered_ = -1;
  if (held_ == index) held_ = -1;
  if (focused_ == index) focused_ = -1;
}

}  // namespace kit
