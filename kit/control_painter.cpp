#include "kit/control_painter.h"

#include <algorithm>

#include "kit/pictures.h"

namespace kit {

int StatePicture(Kind kind, const ControlLook& look) {
  switch (kind) {
    case Kind::ButtonEx:
    case Kind::SuperbuttonEx:
      return look.pressed ? kPicturePressed : look.hovered ? kPictureHover : kPictureNormal;
    case Kind::ChoiceboxEx:
      return look.ticked ? (look.hovered ? kSwitchOnHover : kSwitchOn) : (look.hovered ? kSwitchOffHover : kSwitchOff);
    case Kind::EditboxEx:
      return look.focused ? kPictureFocused : look.hovered ? kPictureHover : kPictureNormal;
    default:
      return kPictureNormal;
  }
}

// A skin without a picture for the state shows its normal one.
Gdiplus::Bitmap* ControlPainter::SkinPicture(const Skin* skin, int state) {
  if (!skin) return nullptr;
  Gdiplus::Bitmap* picture = pictures_.Get(skin->pictures[state]);
  return picture ? picture : pictures_.Get(skin->pictures[kPictureNormal]);
}

void ControlPainter::Paint(Gdiplus::Graphics& g, int index, const PaintedControl& control) {
  const ControlDescription& c = control.description;
  const Rect& box = control.box;
  const Skin* skin = c.skin;
  const Margins plain{0, 0, 0, 0};
  const Margins& margins = skin ? skin->margins[0] : plain;
  const TextFont* font = c.font ? &fonts_.Get(*c.font) : nullptr;
  const TextLayout centred{Align::Centre, Align::Centre, false};
  Gdiplus::Bitmap* state = SkinPicture(skin, StatePicture(c.kind, control.look));

  switch (c.kind) {
    case Kind::WindowEx:
      if (control.background) g.DrawImage(control.background, box.left, box.top, box.width, box.height);
      break;
    case Kind::PictureEx: {
      const Picture* own = c.extras.picture ? c.extras.picture : skin ? skin->pictures[kPictureNormal] : nullptr;
      Gdiplus::Bitmap* picture = pictures_.Get(own);
      std::unique_ptr<Gdiplus::Bitmap>& stretched = stretched_[index];
      if (picture && !stretched) stretched = StretchPicture(*picture, box.width, box.height);
      if (stretched) g.DrawImage(stretched.get(), box.left, box.top, box.width, box.height);
      break;
    }
    case Kind::ButtonEx:
    case Kind::SuperbuttonEx:
      PaintStretched(g, state, box, margins);
      if (font) PaintText(g, control.caption, *font, *c.font, c.textColour, box, centred);
      break;
    case Kind::LabelEx: {
      Argb colour = c.textColour;
      if (c.extras.hover) colour = control.look.pressed ? c.extras.pressed : control.look.hovered ? c.extras.hover : colour;
      if (font) PaintText(g, control.caption, *font, *c.font, colour, box, c.layout);
      break;
    }
    case Kind::ChoiceboxEx: {
      int width = 0;
      if (state) {
        width = static_cast<int>(state->GetWidth());
        int height = static_cast<int>(state->GetHeight());
        g.DrawImage(state, box.left, box.top + (box.height - height) / 2, width, height);
      }
      const Rect& room = control.captionRoom;
      Rect text{box.left + width, box.top, std::max(box.width, room.right() - box.left) - width, box.height};
      if (font) PaintText(g, control.caption, *font, *c.font, c.textColour, text, c.layout);
      break;
    }
    case Kind::ShapeframeEx:
      if (skin) PaintPanel(g, box, *skin);
      break;
    case Kind::EditboxEx:
      PaintStretched(g, state, box, margins);
      if (skin) PaintStretched(g, pictures_.Get(skin->frame), box, margins);
      if (font && control.edit) {
        control.edit->Layout(g, font->font.get(), box.width);
        control.edit->Paint(g, font->font.get(), c.textColour, box, control.showCaret);
      }
      break;
  }
}

}  // namespace kit
