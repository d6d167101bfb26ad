#pragma once
// What the mouse does to the controls, apart from drawing: which control is
// hovered, held and focused, and which events a release raises.
//
//   input                                   state afterwards              raises
//   move to P                               hovered = hit(P)              -
//   pointer leaves the window               hovered = none                -
//   left press on control C                 held = C; focus = C if C      -
//                                           takes focus, else none
//   left press on the bare background       held = none, focus = none     moves the window
//   second press of a double click on C     held = none (no press)        -
//   left release on C, held == C            held = none; C's tick flips   C:0 if C fires on click,
//                                           first if C toggles            then C:5 if on release
//   left release on C, held != C            held = none                   C:5 if C fires on release
//   left release on the bare background     held = none                   -
//   C stops showing                         C loses hover, held, focus    -
//
// Which kind fires on click or release, toggles or takes focus is its row in
// kind_traits.h.
#include <vector>

#include "kit/kind_traits.h"
#include "kit/scene.h"

namespace kit {

struct RaisedEvent {
  SceneIndex index;
  int event;
  bool operator==(const RaisedEvent& o) const { return index == o.index && event == o.event; }
};

// What a release did.
struct Released {
  std::vector<RaisedEvent> events;  // in the order they are raised
  bool toggled = false;             // a tick flipped, before the events
};

class MouseBehaviour {
 public:
  explicit MouseBehaviour(Scene& scene) : scene_(scene) {}

  SceneIndex hovered() const { return hovered_; }
  SceneIndex held() const { return held_; }
  SceneIndex focused() const { return focused_; }

  void Move(int x, int y) { hovered_ = scene_.HitTest(x, y); }
  void Leave() { hovered_ = {}; }
  // True when the press lies on the bare background: the window moves.
  bool Press(int x, int y, bool secondOfDoubleClick);
  Released Release(int x, int y);
  void CancelHold() { held_ = {}; }
  void Forget(SceneIndex index);

 private:
  Scene& scene_;
  SceneIndex hovered_;
  SceneIndex held_;
  SceneIndex focused_;
};

}  // namespace kit
