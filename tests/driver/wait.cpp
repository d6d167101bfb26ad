#include "tests/driver/wait.h"

#include <windows.h>

namespace driver {

bool WaitUntil(const std::function<bool()>& condition, Millis timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    ::Sleep(5);
  }
}

}  // namespace driver
