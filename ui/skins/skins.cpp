// The skins, made of the pictures beside this file (embedded by ui/CMakeLists.txt).
#include "ui/skins/skins.h"

#include "ui/vx_skin_pictures.h"

#define VX_PICTURE(name) const kit::Picture name{vx_skin_##name##_bytes, vx_skin_##name##_end};

namespace {
VX_PICTURE(button_normal)
VX_PICTURE(button_hover)
VX_PICTURE(button_pressed)
VX_PICTURE(folder_normal)
VX_PICTURE(folder_hover)
VX_PICTURE(folder_pressed)
VX_PICTURE(switch_off_normal)
VX_PICTURE(switch_off_hover)
VX_PICTURE(switch_on_normal)
VX_PICTURE(switch_on_hover)
VX_PICTURE(edit_normal)
VX_PICTURE(edit_hover)
VX_PICTURE(edit_focused)
VX_PICTURE(edit_frame)
VX_PICTURE(superbutton)
VX_PICTURE(frame)
VX_PICTURE(logo)

using kit::WithAlpha;
constexpr kit::Margins kMargins[2] = {{5, 5, 5, 5}, {3, 3, 3, 3}};
#define VX_DEFAULT_COLOURS                                                                             \
  {WithAlpha(255, 0xFFFFFF), WithAlpha(180, 0xC0C0C0), WithAlpha(170, 0xFFFFFF), WithAlpha(0, 0x000000), \
   WithAlpha(180, 0x808080), WithAlpha(150, 0xECECEC)}
#define VX_NO_COLOURS {0, 0, 0, 0, 0, 0}
}  // namespace

const kit::Skin kBlueButtonSkin{L"默认颜色按钮.ex",
                                {&button_normal, &button_hover, &button_pressed, nullptr},
                                nullptr,
                                {kMargins[0], kMargins[1]},
                                VX_DEFAULT_COLOURS};
const kit::Skin kFolderButtonSkin{L"默认颜色按钮.ex",
                                  {&folder_normal, &folder_hover, &folder_pressed, nullptr},
                                  nullptr,
                                  {kMargins[0], kMargins[1]},
                                  VX_DEFAULT_COLOURS};
const kit::Skin kSwitchSkin{L"半透明选择框",
                            {&switch_off_normal, &switch_off_hover, &switch_on_normal, &switch_on_hover},
                            nullptr,
                            {{0, 0, 0, 0}, {0, 0, 0, 0}},
                            VX_NO_COLOURS};
const kit::Skin kEditFieldSkin{L"编辑框",
                               {&edit_normal, &edit_hover, &edit_focused, nullptr},
                               &edit_frame,
                               {kMargins[0], kMargins[1]},
                               {WithAlpha(255, 0xFFFFFF), WithAlpha(180, 0xFFFFFF), WithAlpha(170, 0x808080),
                                WithAlpha(0, 0x000000), WithAlpha(200, 0x808080), WithAlpha(200, 0xFFFFFF)}};
const kit::Skin kDarkSquareSkin{
    L"默认颜色超级按钮", {&superbutton, nullptr, nullptr, nullptr}, nullptr, {{0, 0, 0, 0}, {0, 0, 0, 0}}, VX_NO_COLOURS};
const kit::Skin kBlackStripSkin{L"默认颜色图片框",
                                {&frame, nullptr, nullptr, nullptr},
                                nullptr,
                                {kMargins[0], kMargins[1]},
                                VX_DEFAULT_COLOURS};
const kit::Skin kPanelSkin{
    L"默认颜色外形框", {nullptr, nullptr, nullptr, nullptr}, nullptr, {kMargins[0], kMargins[1]}, VX_DEFAULT_COLOURS};
const kit::Skin kEmptyPanelSkin{
    L"默认颜色外形框", {nullptr, nullptr, nullptr, nullptr}, nullptr, {{0, 0, 0, 0}, {0, 0, 0, 0}}, VX_NO_COLOURS};
const kit::Picture kLogoPicture = logo;
