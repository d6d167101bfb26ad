// The queued-input rule on its own, row by row as its table reads: input made
// before the handlers that changed the page returned counts only on controls
// that both pages show, and a dropped release still ends the hold.
#include <gtest/gtest.h>

#include "kit/queued_input.h"

namespace kit {
namespace {

// Controls 0..3: 0 shown on both pages, 1 only on the page left, 2 only on
// the new page (not shown before), 3 shown before and hidden now; 7 lies past
// the controls noted.
const std::vector<bool> kShownBefore{true, true, false, true};
constexpr SceneIndex kOnBoth{0}, kOnNew{2}, kPastTheNoted{7}, kBackground{};

struct Case {
  const char* name;
  DWORD changedAt;
  DWORD madeAt;
  SceneIndex hit;  // on the page shown now
  bool admitted;
};

TEST(QueuedInputRule, AdmitsQueuedInputOnlyOnControlsBothPagesShow) {
  const Case cases[] = {
      {"made after the handler returned", 1000, 1001, kOnNew, true},
      {"made after, on the background", 1000, 1500, kBackground, true},
      {"queued, on a control of both pages", 1000, 999, kOnBoth, true},
      {"queued, made at the very tick", 1000, 1000, kOnBoth, true},
      {"queued, on what the new page has in its place", 1000, 999, kOnNew, false},
      {"queued, at the very tick, on the new page", 1000, 1000, kOnNew, false},
      {"queued, on the background", 1000, 999, kBackground, false},
      {"queued, on a control past the noted ones", 1000, 999, kPastTheNoted, false},
      {"tick count wrapped: made after", 0xFFFFFFF0u, 0x10, kOnNew, true},
      {"tick count wrapped: made before", 0x10, 0xFFFFFFF0u, kOnNew, false},
  };
  for (const Case& c : cases) {
    QueuedInputRule rule;
    rule.AfterHandlers(c.changedAt, true, kShownBefore);
    EXPECT_EQ(rule.Press(c.madeAt, c.hit), c.admitted ? Verdict::Counts : Verdict::Dropped) << c.name;
  }
}

TEST(QueuedInputRule, OnlyHandlersThatLeaveChangesWaitingAreNotedAndTheLatestCounts) {
  QueuedInputRule rule;
  EXPECT_EQ(rule.Press(0, kBackground), Verdict::Counts);
  EXPECT_EQ(rule.Press(5, kOnNew), Verdict::Counts);
  rule.AfterHandlers(1000, false, {false, false, false, false});  // nothing changed
  EXPECT_EQ(rule.Press(999, kOnNew), Verdict::Counts);
  rule.AfterHandlers(1000, true, kShownBefore);
  rule.AfterHandlers(2000, true, {false, false, true, false});
  EXPECT_EQ(rule.Press(1999, kOnNew), Verdict::Counts);
  EXPECT_EQ(rule.Press(1999, kOnBoth), Verdict::Dropped);
}

// A press and its release, both queued behind the change at 1000.
struct Click {
  const char* name;
  SceneIndex pressedOn, releasedOn;
  Verdict release;
};

TEST(QueuedInputRule, AReleaseFollowsItsPressAndADroppedOneEndsTheHold) {
  const Click clicks[] = {
      {"both on a control of both pages", kOnBoth, kOnBoth, Verdict::Counts},
      {"pressed on the new page, released on both", kOnNew, kOnBoth, Verdict::Dropped},
      {"pressed on both, released on the background", kOnBoth, kBackground, Verdict::EndsHold},
      {"pressed on both, released on the new page", kOnBoth, kOnNew, Verdict::EndsHold},
      {"both dropped", kOnNew, kBackground, Verdict::Dropped},
  };
  for (const Click& c : clicks) {
    QueuedInputRule rule;
    rule.AfterHandlers(1000, true, kShownBefore);
    rule.Press(999, c.pressedOn);
    EXPECT_EQ(rule.Release(999, c.releasedOn), c.release) << c.name;
    // The next click, made after the change, counts whatever came before.
    EXPECT_EQ(rule.Press(1001, kBackground), Verdict::Counts) << c.name;
    EXPECT_EQ(rule.Release(1001, kBackground), Verdict::Counts) << c.name;
  }
}

}  // namespace
}  // namespace kit
