#include <gtest/gtest.h>

#include <string>

#include "runtime/end.h"

namespace {

std::string g_calls;
void DestroyWindows() { g_calls += "w"; }
void First() { g_calls += "1"; }
void Second() { g_calls += "2"; }
void StartedFirst() { g_calls += "a"; }
void StartedSecond() { g_calls += "b"; }

// The windows go first; the end routines run in order of registration; what
// started first is told of the end last.
TEST(EndSequence, WindowsThenEndRoutinesInOrderThenSupportLibrariesLastRegisteredFirst) {
  g_calls.clear();
  RegisterSupportLibraryEnd(StartedFirst);
  SetWindowsEnd(DestroyWindows);
  RegisterEndRoutine(First);
  RegisterSupportLibraryEnd(StartedSecond);
  RegisterEndRoutine(Second);
  RegisterEndRoutine(First);  // already listed: not added again
  RegisterSupportLibraryEnd(StartedFirst);
  RunEndSequence();
  EXPECT_EQ(g_calls, "w12ba");
  RunEndSequence();  // the sequence runs once
  EXPECT_EQ(g_calls, "w12ba");
}

}  // namespace
