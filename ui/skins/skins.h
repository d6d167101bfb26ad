#pragma once
// The window's skins and the logo, from the pictures in this folder.
#include "kit/description.h"

extern const kit::Skin kBlueButtonSkin;     // 默认颜色按钮.ex
extern const kit::Skin kFolderButtonSkin;   // its folder-picture copy
extern const kit::Skin kSwitchSkin;         // 半透明选择框
extern const kit::Skin kEditFieldSkin;      // 编辑框
extern const kit::Skin kDarkSquareSkin;     // 默认颜色超级按钮
extern const kit::Skin kBlackStripSkin;     // 默认颜色图片框
extern const kit::Skin kPanelSkin;          // 默认颜色外形框
extern const kit::Skin kEmptyPanelSkin;     // 默认颜色外形框, empty
extern const kit::Picture kLogoPicture;
