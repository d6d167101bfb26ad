#pragma once
// Input queued while a handler changed the page. A press or release made
// before that handler returned waited in the queue and was aimed at the page
// that was left. It must reach neither that page (a double click would
// install twice) nor what the new page has in its place (the finish button
// lies where the custom-install label was): it counts only on a control that
// both pages show, such as a title button. Input made after the handler
// returned counts as usual.
#include <windows.h>

#include <vector>

namespace kit {

class QueuedInputRule {
 public:
  // A handler that changed the page returned at `tick` (GetTickCount);
  // `shownBefore` holds, by control index, what the page it left showed.
  void NotePageChange(DWORD tick, std::vector<bool> shownBefore);
  // Whether a press or release made at `messageTime` (GetMessageTime) counts
  // on `hit`, the control under it on the page shown now (-1: the background).
  bool Admits(DWORD messageTime, int hit) const;

 private:
  bool noted_ = false;
  DWORD changedAt_ = 0;
  std::vector<bool> shownBefore_;
};

}  // namespace kit
