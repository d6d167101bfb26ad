#include <gtest/gtest.h>

#include <string>

#include "runtime/end.h"

namespace {

std::string g_calls;
void First() { g_calls += "1"; }
void Second() { g_calls += "2"; }

TEST(EndRoutines, RunOnceEachInOrderOfRegistrationWithNoDuplicates) {
  g_calls.clear();
  RegisterEndRoutine(First);
  RegisterEndRoutine(Second);
  RegisterEndRoutine(First);  // already listed: not added again
  RunEndSequence();
  EXPECT_EQ(g_calls, "12");
  RunEndSequence();  // the sequence runs once
  EXPECT_EQ(g_calls, "12");
}

}  // namespace
