#pragma once
// Identities of the installer window and its 23 controls, in creation order
// (which is also their stacking order, 窗口EX1 at the bottom).
#include "kit/property_numbers.h"
#include "runtime/properties.h"

using kit::kButtonVisible;
using kit::kChoiceboxTicked;
using kit::kEditboxText;
using kit::kLabelVisible;
using kit::kShapeframeVisible;
using kit::kWindowExPicture;

constexpr int kInstallerWindow = 1;

enum InstallerControl : int {
  窗口EX1 = 1,
  图片框EX2,
  图片框EX3,
  图片框EX1,
  图片框EX4,
  标签EX4,
  Logo,
  按钮_快速安装,
  超级按钮_关闭,
  超级按钮_最小化,
  选择目录,
  编辑框EX1,
  公告,
  按钮_下一步,
  按钮_选择,
  标签EX2,
  安装完成,
  标签EX7,
  选择框EX1,
  按钮_安装完成,
  选择框EX2,
  标签EX1,
  选择框EX3,
};
constexpr int kControlCount = 23;

constexpr ControlRef Ref(InstallerControl control) { return {kInstallerWindow, control}; }
constexpr ControlRef kInstallerWindowRef{kInstallerWindow, kWindowItself};

