// The skin pictures live in the program's read-only data, included byte for
// byte by the assembler from the files beside this one.
#include "ui/skins/skins.h"

#include <cstdint>

#define VX_EMBED(name, file)                                                                   \
  extern "C" const uint8_t name##_begin[] __asm__(#name "_begin");                             \
  extern "C" const uint8_t name##_end[] __asm__(#name "_end");                                 \
  __asm__(".section .rdata,\"dr\"\n" #name "_begin:\n.incbin \"" VX_SKINS_DIR "/" file "\"\n" #name \
          "_end:\n.text\n");                                                             \
  const kit::Picture name{name##_begin, name##_end};

namespace {
VX_EMBED(button_normal, "button_normal.png")
VX_EMBED(button_hover, "button_hover.png")
VX_EMBED(button_pressed, "button_pressed.png")
VX_EMBED(folder_normal, "folder_normal.png")
VX_EMBED(folder_hover, "folder_hover.png")
VX_EMBED(folder_pressed, "folder_pressed.png")
VX_EMBED(switch_off_normal, "switch_off_normal.png")
VX_EMBED(switch_off_hover, "switch_off_hover.png")
VX_EMBED(switch_on_normal, "switch_on_normal.png")
VX_EMBED(switch_on_hover, "switch_on_hover.png")
VX_EMBED(edit_normal, "edit_normal.png")
VX_EMBED(edit_hover, "edit_hover.png")
VX_EMBED(edit_focused, "edit_focused.png")
VX_EMBED(edit_frame, "edit_frame.png")
VX_EMBED(superbutton, "superbutton.png")
VX_EMBED(frame_black, "frame.jpg")
VX_EMBED(logo, "logo.jpg")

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
                                {&frame_black, nullptr, nullptr, nullptr},
                                nullptr,
                                {kMargins[0], kMargins[1]},
                                VX_DEFAULT_COLOURS};
const kit::Skin kPanelSkin{
    L"默认颜色外形框", {nullptr, nullptr, nullptr, nullptr}, nullptr, {kMargins[0], kMargins[1]}, VX_DEFAULT_COLOURS};
const kit::Skin kEmptyPanelSkin{
    L"默认颜色外形框", {nullptr, nullptr, nullptr, nullptr}, nullptr, {{0, 0, 0, 0}, {0, 0, 0, 0}}, VX_NO_COLOURS};
const kit::Picture kLogoPicture = logo;
