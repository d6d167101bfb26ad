#include "kit/queued_input.h"

#include <utility>

namespace kit {

void QueuedInputRule::NotePageChange(DWORD tick, std::vector<bool> shownBefore) {
  noted_ = true;
  changedAt_ = tick;
  shownBefore_ = std::move(shownBefore);
}

bool QueuedInputRule::Admits(DWORD messageTime, int hit) const {
  // Signed difference: the tick count wraps after 49.7 days.
  if (!noted_ || static_cast<LONG>(messageTime - changedAt_) > 0) return true;
  return hit >= 0 && static_cast<size_t>(hit) < shownBefore_.size() && shownBefore_[hit];
}

}  // namespace kit
