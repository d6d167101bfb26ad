#pragma once
// The background picture as the installer window must show it.
#include "tests/driver/screen.h"

namespace flow {

constexpr int kWindowWidth = 571, kWindowHeight = 375;

// Picture k (1 to 3) as the kit resizes it to the window; empty when it
// cannot be decoded.
driver::Image ExpectedBackground(int k);

}  // namespace flow
