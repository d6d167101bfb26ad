#pragma once
// What the mouse does to the controls, apart from drawing: which control is
// hovered, held and focused, and which events a release raises.
//
//   input                                   state afterwards              raises
//   move to P                               hovered = hit(P)              -
//   pointer leaves the window               hovered = none                -
//   left press on control C                 held = C; focus = C if edit   -
//                                           box, else none
//   left press on the bare background       held = none, focus = none     moves the window
//   second press of a double click on C     held = none (no press)        -
//   left release on C, held == C            held = none                   C:0 if C clicks, then C:5
//   left release on C, held != C            held = none                   C:5
//   left release on the bare background     held = none                   -
//   C stops showing                         C loses hover, held, focus    -
//
// C clicks: button, image button, check box. C:5 is raised by those and by
// labels. A check box toggles when it raises 0, before any of its events.
#include <vector>

#include "kit/scene.h"

namespace kit {

struct RaisedEvent {
  int index;
  int event;
  bool operator==(const RaisedEvent& o) const { return index == o.index && event == o.event; }
};

class MouseBehaviour {
 public:
  explicit MouseBehaviour(Scene& scene) : scene_(scene) {}

  int hovered() const { return hovered_; }
  int held() const { return held_; }
  int focused() const { return focused_; }

  void Move(int x, int y) { hovered_ = scene_.HitTest(x, y); }
  void Leave() { hovered_ = -1; }
  // True when the press lies on the bare background: the window moves.
  bool Press(int x, int y, bool secondOfDoubleClick);
  // The events in the order they are raised; a check box has toggled already.
  std::vector<RaisedEvent> Release(int x, int y);
  void CancelHold() { held_ = -1; }
  void Forget(int index);

 private:
  Scene& scene_;
  int hovered_ = -1;
  int held_ = -1;
  int focused_ = -1;
};

}  // namespace kit
