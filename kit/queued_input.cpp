/*
 * Notes when handlers last left visibility changes waiting, and what showed then, and judges later
 * presses and releases against that. A dropped press is remembered so that its release is dropped
 * too.
 */
#include "kit/queued_input.h"

#include <utility>

namespace kit {

void QueuedInputRule::AfterHandlers(DWORD tick, bool changesWaiting, std::vector<bool> shownBefore) {
  if (!changesWaiting) return;
  noted_ = true;
  changedAt_ = tick;
  shownBefore_ = std::move(shownBefore);
}

bool QueuedInputRule::Admits(DWORD messageTime, SceneIndex hit) const {
  // Signed difference: the tick count wraps after 49.7 days.
  if (!noted_ || static_cast<LONG>(messageTime - changedAt_) > 0) return true;
  // An index past the noted list counts as not shown before.
  return !hit.none() && hit.at() < shownBefore_.size() && shownBefore_[hit.at()];
}

Verdict QueuedInputRule::Press(DWORD messageTime, SceneIndex hit) {
  pressDropped_ = !Admits(messageTime, hit);
  return pressDropped_ ? Verdict::Dropped : Verdict::Counts;
}

Verdict QueuedInputRule::Release(DWORD messageTime, SceneIndex hit) {
  bool pressDropped = pressDropped_;
  // Cleared here, so a dropped press affects only the next release.
  pressDropped_ = false;
  if (pressDropped) return Verdict::Dropped;
  return Admits(messageTime, hit) ? Verdict::Counts : Verdict::EndsHold;
}

}  // namespace kit
