#pragma once
// The installer's three pages as data: which controls each page shows. Every
// other control shows on all pages, or inside one of the pages' panels.
#include "kit/property_numbers.h"
#include "ui/controls.h"

enum class Page { First, Folder, Complete };

struct PageControl {
  Page page;
  InstallerControl control;
  kit::KitProperty visible;  // the control's visible flag, by its kind
};

// A page is shown by writing every row: its own controls shown, the others hidden.
inline constexpr PageControl kPageControls[] = {
    {Page::First, 按钮_快速安装, kButtonVisible},
    {Page::First, 标签EX1, kLabelVisible},
    {Page::First, 公告, kLabelVisible},
    {Page::Folder, 选择目录, kShapeframeVisible},
    {Page::Complete, 安装完成, kShapeframeVisible},
};
