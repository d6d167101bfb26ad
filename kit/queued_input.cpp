#include "kit/queued_input.h"

#include <utility>

namespace kit {

void QueuedInputRule::AfterHandlers(DWORD tick, bool changesWaiting, std::vector<bool> shownBefore) {
  if (!changesWaiting) return;
  noted_ = true;
  changedAt_ = tick;
  shownBefore_ = std::move(shownBefore);
}

bool QueuedInputRule::Admits(DWORD messageTime, int hit) const {
  // Signed difference: the tick count wraps after 49.7 days.
  if (!noted_ || static_cast<LONG>(messageTime - changedAt_) > 0) return true;
  return hit >= 0 && static_cast<size_t>(hit) < shownBefore_.size() && shownBefore_[hit];
}

Verdict QueuedInputRule::Press(DWORD messageTime, int hit) {
  pressDropped_ = !Admits(messageTime, hit);
  return pressDropped_ ? Verdict::Dropped : Verdict::Counts;
}

Verdict QueuedInputRule::Release(DWORD messageTime, int hit) {
  bool pressDropped = pressDropped_;
  pressDropped_ = false;
  if (pressDropped) return Verdict::Dropped;
  return Admits(messageTime, hit) ? Verdict::Counts : Verdict::EndsHold;
}

}  // namespace kit
