#pragma once
// Polling waits: tests wait for a condition, never for a fixed time.
#include <chrono>
#include <functional>

namespace driver {

using Millis = std::chrono::milliseconds;

// A limit that fits a native Wine, stretched by the factor in VX_WAIT_SCALE
// when the program under test runs emulated (the test command sets it).
Millis Scaled(Millis limit);

// Generous: tests share a 2-core machine and Wine starts slowly under load.
inline const Millis kDefaultTimeout = Scaled(Millis(30000));

// Polls `condition` until it holds or `timeout` ends; the interval grows from
// a few milliseconds so that a costly condition leaves the program under test
// the processor. Returns whether it held.
bool WaitUntil(const std::function<bool()>& condition, Millis timeout = kDefaultTimeout);

}  // namespace driver
