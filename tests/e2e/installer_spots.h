#pragma once
// The places on the installer window that a person clicks.
#include <windows.h>

#include "tests/driver/input.h"

namespace flow {

// Window coordinates: the middle of each control as the window shows it.
struct Spot {
  int x, y;
};
constexpr Spot kQuickInstall{285, 315};
constexpr Spot kCustomInstall{507, 342};
constexpr Spot kEditBox{308, 164};
constexpr Spot kBrowse{538, 165};
constexpr Spot kNext{511, 344};
constexpr Spot kFinish{512, 344};
constexpr Spot kShortcutBox{55, 255};
constexpr Spot kStartBox{55, 285};
constexpr Spot kWebsiteBox{55, 315};
constexpr Spot kMinimize{514, 24};
constexpr Spot kClose{547, 24};

inline void Click(HWND window, Spot spot) { driver::Click(window, spot.x, spot.y); }

}  // namespace flow
