/*
 * Supplies the factor that stretches time limits, and the polling loop that tests use in place of
 * fixed sleeps.
 */
#include "tests/driver/wait.h"

#include <windows.h>

#include <algorithm>
#include <cwchar>

namespace driver {

Millis Scaled(Millis limit) {
  wchar_t text[16] = {};
  DWORD length = ::GetEnvironmentVariableW(L"VX_WAIT_SCALE", text, 16);
  // An unset or overlong value gives 1, and a non-number or anything below 1 is raised to 1. For
  // example, "3" turns 30000 ms into 90000 ms.
  long factor = length > 0 && length < 16 ? std::wcstol(text, nullptr, 10) : 1;
  return limit * std::max(factor, 1L);
}

bool WaitUntil(const std::function<bool()>& condition, Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  DWORD interval = 5;
  for (;;) {
    if (condition()) return true;
    // One last check at the deadline counts a condition that became true during the final sleep.
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    ::Sleep(interval);
    // The sleeps run 5, 10, 20, 40 ms and then stay at 50 ms.
    interval = std::min<DWORD>(interval * 2, 50);
  }
}

}  // namespace driver
