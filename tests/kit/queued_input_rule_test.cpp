// The queued-input rule on its own: input made before the handler that
// changed the page returned counts only on controls that both pages show.
#include <gtest/gtest.h>

#include "kit/queued_input.h"

namespace kit {
namespace {

// Controls 0..3: 0 shown on both pages, 1 only on the page left, 2 only on
// the new page (not shown before), 3 shown before and hidden now.
const std::vector<bool> kShownBefore{true, true, false, true};
constexpr int kBackground = -1;

struct Case {
  const char* name;
  DWORD changedAt;
  DWORD madeAt;
  int hit;  // on the page shown now
  bool admitted;
};

TEST(QueuedInputRule, AdmitsQueuedInputOnlyOnControlsBothPagesShow) {
  const Case cases[] = {
      {"made after the handler returned", 1000, 1001, 2, true},
      {"made after, on the background", 1000, 1500, kBackground, true},
      {"queued, on a control of both pages", 1000, 999, 0, true},
      {"queued, made at the very tick", 1000, 1000, 0, true},
      {"queued, on what the new page has in its place", 1000, 999, 2, false},
      {"queued, at the very tick, on the new page", 1000, 1000, 2, false},
      {"queued, on the background", 1000, 999, kBackground, false},
      {"queued, on a control past the noted ones", 1000, 999, 7, false},
      {"tick count wrapped: made after", 0xFFFFFFF0u, 0x10, 2, true},
      {"tick count wrapped: made before", 0x10, 0xFFFFFFF0u, 2, false},
  };
  for (const Case& c : cases) {
    QueuedInputRule rule;
    rule.NotePageChange(c.changedAt, kShownBefore);
    EXPECT_EQ(rule.Admits(c.madeAt, c.hit), c.admitted) << c.name;
  }
}

TEST(QueuedInputRule, NothingNotedAdmitsEverythingAndTheLatestChangeCounts) {
  QueuedInputRule rule;
  EXPECT_TRUE(rule.Admits(0, kBackground));
  EXPECT_TRUE(rule.Admits(5, 2));
  rule.NotePageChange(1000, kShownBefore);
  rule.NotePageChange(2000, {false, false, true, false});
  EXPECT_TRUE(rule.Admits(1999, 2));
  EXPECT_FALSE(rule.Admits(1999, 0));
}

}  // namespace
}  // namespace kit
