/*
 * Draws one scene control by its kind and by its hover, press, focus or tick look. Derived bitmaps
 * are made once and cached: nine-slice skins keyed by picture, size and margins, resized pictures
 * by picture and size, and panel layers by scene index, so later frames skip the scaling.
 */
#include "kit/control_painter.h"

#include <algorithm>

#include "kit/painter.h"

namespace kit {

// A skin without a picture for the state shows its normal one.
Gdiplus::Bitmap* ControlPainter::StatePictureOf(const Skin* skin, int state) {
  if (!skin) return nullptr;
  Gdiplus::Bitmap* picture = pictures_.Get(skin->pictures[state]);
  return picture ? picture : pictures_.Get(skin->pictures[kPictureNormal]);
}

Gdiplus::Bitmap* ControlPainter::NineSliceSkin(Gdiplus::Bitmap* picture, const Rect& box, const Margins& m) {
  if (!picture || box.empty()) return nullptr;
  // Each distinct size or margin set gets its own entry, so a box that changes size adds a layer
  // rather than replacing the old one.
  std::unique_ptr<Gdiplus::Bitmap>& layer = skins_[{picture, box.width, box.height, m.left, m.top, m.right, m.bottom}];
  if (!layer)
    layer = PaintedLayer(box.width, box.height, [&](Gdiplus::Graphics& g) {
      PaintNineSlice(g, picture, {0, 0, box.width, box.height}, m);
    });
  return layer.get();
}

Gdiplus::Bitmap* ControlPainter::Resized(Gdiplus::Bitmap* picture, int width, int height) {
  if (!picture) return nullptr;
  std::unique_ptr<Gdiplus::Bitmap>& resized = resized_[{picture, width, height}];
  if (!resized) resized = ResizePicture(*picture, width, height);
  return resized.get();
}

void ControlPainter::Paint(Gdiplus::Graphics& g, SceneIndex index, const PaintedControl& control) {
  const ControlDescription& c = control.description;
  const Rect& box = control.box;
  const Skin* skin = c.skin;
  const Margins plain{0, 0, 0, 0};
  const Margins& margins = skin ? skin->margins.picture : plain;
  const TextFont* font = c.font ? &fonts_.Get(*c.font) : nullptr;
  const TextLayout centred{Align::Centre, Align::Centre, false};
  const ControlLook& look = control.look;

  // Each kind's state picture and drawing.
  switch (c.kind) {
    case Kind::WindowEx:
      DrawUnscaled(g, control.background, box.left, box.top);
      break;
    case Kind::PictureEx: {
      // The control's own picture wins over the skin's normal picture; with neither, nothing is
      // drawn.
      const Picture* own = c.extras.picture ? c.extras.picture : skin ? skin->pictures[kPictureNormal] : nullptr;
      DrawUnscaled(g, Resized(pictures_.Get(own), box.width, box.height), box.left, box.top);
      break;
    }
    case Kind::ButtonEx:
    case Kind::SuperbuttonEx: {
      Gdiplus::Bitmap* state =
          StatePictureOf(skin, look.pressed ? kPicturePressed : look.hovered ? kPictureHover : kPictureNormal);
      DrawUnscaled(g, NineSliceSkin(state, box, margins), box.left, box.top);
      if (font) PaintText(g, control.caption, *font, *c.font, c.textColour, box, centred);
      break;
    }
    case Kind::LabelEx: {
      Argb colour = c.textColour;
      // The state colours apply only when a hover colour is set; pressed then takes precedence
      // over hovered, and otherwise the plain text colour stays.
      if (c.extras.hover) colour = look.pressed ? c.extras.pressed : look.hovered ? c.extras.hover : colour;
      if (font) PaintText(g, control.caption, *font, *c.font, colour, box, c.layout);
      break;
    }
    case Kind::ChoiceboxEx: {
      int picture = look.ticked ? (look.hovered ? kSwitchOnHover : kSwitchOn)
                                : (look.hovered ? kSwitchOffHover : kSwitchOff);
      Gdiplus::Bitmap* state = StatePictureOf(skin, picture);
      int width = 0;
      if (state) {
        width = static_cast<int>(state->GetWidth());
        int height = static_cast<int>(state->GetHeight());
        // The switch is drawn at its own size and centred vertically: a 16-high picture in a
        // 24-high box starts 4 below the top.
        g.DrawImage(state, box.left, box.top + (box.height - height) / 2, width, height);
      }
      const Rect& room = control.captionRoom;
      // The text starts right of the switch and may reach the caption room's right edge: with box
      // left 10 and width 100, room right 200 and a 16-wide switch, the text starts at 26 with
      // width max(100, 190) - 16 = 174.
      Rect text{box.left + width, box.top, std::max(box.width, room.right() - box.left) - width, box.height};
      if (font) PaintText(g, control.caption, *font, *c.font, c.textColour, text, c.layout);
      break;
    }
    case Kind::ShapeframeEx: {
      // A panel is painted once per scene index, so a later size change at the same index keeps
      // the first layer.
      std::unique_ptr<Gdiplus::Bitmap>& panel = panels_[index.at()];
      if (skin && !panel)
        panel = PaintedLayer(box.width, box.height, [&](Gdiplus::Graphics& lg) {
          PaintPanel(lg, {0, 0, box.width, box.height}, *skin);
        });
      DrawUnscaled(g, panel.get(), box.left, box.top);
      break;
    }
    case Kind::EditboxEx: {
      Gdiplus::Bitmap* state =
          StatePictureOf(skin, look.focused ? kPictureFocused : look.hovered ? kPictureHover : kPictureNormal);
      DrawUnscaled(g, NineSliceSkin(state, box, margins), box.left, box.top);
      if (skin) DrawUnscaled(g, NineSliceSkin(pictures_.Get(skin->frame), box, margins), box.left, box.top);
      if (font && control.edit) {
        // Layout runs before Paint with the current box width, so Paint works from a layout for
        // that width.
        control.edit->Layout(g, font->font.get(), box.width);
        control.edit->Paint(g, font->font.get(), c.textColour, box, control.showCaret);
      }
      break;
    }
  }
}

}  // namespace kit
