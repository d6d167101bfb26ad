/*
 * Moves the hovered, held and focused indices through the scene's hit test; a click fires only
 * when the press and release land on the same control.
 */
#include "kit/mouse_behaviour.h"

namespace kit {

bool MouseBehaviour::Press(int x, int y, bool secondOfDoubleClick) {
  SceneIndex hit = scene_.HitTest(x, y);
  hovered_ = hit;
  held_ = {};
  // Focus changes on every press: the background or a control that does not take focus clears it.
  focused_ = !hit.none() && Has(scene_.kind(hit), kTakesFocus) ? hit : SceneIndex{};
  if (hit.none()) return true;
  if (!secondOfDoubleClick) held_ = hit;
  return false;
}

Released MouseBehaviour::Release(int x, int y) {
  SceneIndex hit = scene_.HitTest(x, y);
  hovered_ = hit;
  // held_ is copied and cleared first, so every release ends the hold, even one on the background.
  SceneIndex held = held_;
  held_ = {};
  Released released;
  if (hit.none()) return released;
  Kind k = scene_.kind(hit);
  if (held == hit && Has(k, kFiresOnClick)) {
    released.toggled = Has(k, kToggles);
    if (released.toggled) scene_.SetTicked(hit, !scene_.node(hit).ticked);
    released.events.push_back({hit, kClickEvent});
  }
  if (Has(k, kFiresOnRelease)) released.events.push_back({hit, kReleaseEvent});
  return released;
}

void MouseBehaviour::Forget(SceneIndex index) {
  if (hovered_ == index) hovered_ = {};
  if (held_ == index) held_ = {};
  if (focused_ == index) focused_ = {};
}

}  // namespace kit
