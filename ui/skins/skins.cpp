// The skins, made of the pictures beside this file (embedded by ui/CMakeLists.txt).
#include "ui/skins/skins.h"

#include "ui/vx_skin_pictures.h"

// Defines a kit::Picture with the given name, built from the embedded symbols vx_skin_<name>_bytes
// and vx_skin_<name>_end.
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
// The margin pair most skins share: 5 on every side for the first, 3 for the second.
constexpr kit::Margins kMargins[2] = {{5, 5, 5, 5}, {3, 3, 3, 3}};
// A picture-less panel's body and rim.
constexpr kit::PanelColours kDefaultPanel{WithAlpha(180, 0x808080), WithAlpha(170, 0xFFFFFF)};
// Paired with zero margins in the switch, dark square and empty panel skins.
constexpr kit::PanelColours kNoPanel{0, 0};

}  // namespace

// Four picture slots; the button skins fill three (normal, hover, pressed) and leave the fourth
// null.
const kit::Skin kBlueButtonSkin{
    {&button_normal, &button_hover, &button_pressed, nullptr}, nullptr, {kMargins[0], kMargins[1]}, kDefaultPanel};
const kit::Skin kFolderButtonSkin{
    {&folder_normal, &folder_hover, &folder_pressed, nullptr}, nullptr, {kMargins[0], kMargins[1]}, kDefaultPanel};
// The switch fills all four slots: off and on, each with its hover picture.
const kit::Skin kSwitchSkin{{&switch_off_normal, &switch_off_hover, &switch_on_normal, &switch_on_hover},
                            nullptr,
                            {{0, 0, 0, 0}, {0, 0, 0, 0}},
                            kNoPanel};
// The only skin with a frame picture, and the only one with its own panel colours.
const kit::Skin kEditFieldSkin{{&edit_normal, &edit_hover, &edit_focused, nullptr},
                               &edit_frame,
                               {kMargins[0], kMargins[1]},
                               {WithAlpha(200, 0x808080), WithAlpha(170, 0x808080)}};
// Used by the close and minimize buttons, with one picture in the first slot.
const kit::Skin kDarkSquareSkin{{&superbutton, nullptr, nullptr, nullptr}, nullptr, {{0, 0, 0, 0}, {0, 0, 0, 0}}, kNoPanel};
const kit::Skin kBlackStripSkin{{&frame, nullptr, nullptr, nullptr}, nullptr, {kMargins[0], kMargins[1]}, kDefaultPanel};
// The two page panels use this skin; kEmptyPanelSkin goes to the Logo picture box.
const kit::Skin kPanelSkin{{nullptr, nullptr, nullptr, nullptr}, nullptr, {kMargins[0], kMargins[1]}, kDefaultPanel};
const kit::Skin kEmptyPanelSkin{{nullptr, nullptr, nullptr, nullptr}, nullptr, {{0, 0, 0, 0}, {0, 0, 0, 0}}, kNoPanel};
// Exposes the logo, whose definition stays inside this file, for the Logo control's extras.
const kit::Picture kLogoPicture = logo;
