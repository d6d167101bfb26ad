#pragma once
// Input that waited in the queue while a handler changed which controls show.
// A press or release made before that handler returned was aimed at the
// controls shown then. It must reach neither those that stopped showing nor
// what now shows in their place: it counts only on a control shown both
// before and after. Input made after the handler returned counts as usual.
//
//   event                                              verdict
//   handlers return with visibility writes waiting     change noted: the tick, what showed before
//   press or release made after the noted change       counts
//   press or release made at or before it, on a        counts
//     control shown before and now
//   ... on anything else (the background included)     dropped
//   release after a dropped press                      dropped
//   dropped release after a press that counted         ends the hold: no event, the
//                                                      capture is let go, nothing shows pressed
#include <windows.h>

#include <vector>

#include "kit/scene.h"

namespace kit {

enum class Verdict { Counts, Dropped, EndsHold };

class QueuedInputRule {
 public:
  // Handlers returned at `tick` (GetTickCount). When they left visibility
  // writes waiting, `shownBefore` (by scene index, what showed until then)
  // is noted.
  void AfterHandlers(DWORD tick, bool changesWaiting, std::vector<bool> shownBefore);
  // A press or release made at `messageTime` (GetMessageTime) on `hit`, the
  // control under it as shown now (none: the background).
  Verdict Press(DWORD messageTime, SceneIndex hit);
  Verdict Release(DWORD messageTime, SceneIndex hit);

 private:
  bool Admits(DWORD messageTime, SceneIndex hit) const;

  bool noted_ = false;
  DWORD changedAt_ = 0;
  std::vector<bool> shownBefore_;
  bool pressDropped_ = false;
};

}  // namespace kit
