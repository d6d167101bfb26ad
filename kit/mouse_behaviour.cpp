#include "kit/mouse_behaviour.h"

namespace kit {

bool MouseBehaviour::Press(int x, int y, bool secondOfDoubleClick) {
  int hit = scene_.HitTest(x, y);
  hovered_ = hit;
  held_ = -1;
  focused_ = hit >= 0 && scene_.kind(hit) == Kind::EditboxEx ? hit : -1;
  if (hit < 0) return true;
  if (!secondOfDoubleClick) held_ = hit;
  return false;
}

std::vector<RaisedEvent> MouseBehaviour::Release(int x, int y) {
  int hit = scene_.HitTest(x, y);
  hovered_ = hit;
  int held = held_;
  held_ = -1;
  std::vector<RaisedEvent> events;
  if (hit < 0) return events;
  Kind k = scene_.kind(hit);
  if (held == hit && RaisesClick(k)) {
    if (k == Kind::ChoiceboxEx) scene_.SetTicked(hit, !scene_.node(hit).ticked);
    events.push_back({hit, kClickEvent});
  }
  if (RaisesRelease(k)) events.push_back({hit, kReleaseEvent});
  return events;
}

void MouseBehaviour::Forget(int index) {
  if (hovered_ == index) hovered_ = -1;
  if (held_ == index) held_ = -1;
  if (focused_ == index) focused_ = -1;
}

}  // namespace kit
