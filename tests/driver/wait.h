#pragma once
// Polling waits: tests wait for a condition, never for a fixed time.
#include <chrono>
#include <functional>

namespace driver {

using Millis = std::chrono::milliseconds;
// Generous: tests share a 2-core machine and Wine starts slowly under load.
constexpr Millis kDefaultTimeout{30000};

// Polls `condition` (every few milliseconds) until it holds or `timeout` ends.
// Returns whether it held.
bool WaitUntil(const std::function<bool()>& condition, Millis timeout = kDefaultTimeout);

}  // namespace driver
