#pragma once
// Paints one control from its description and its look: the skin picture for
// its state, its caption, and for the edit box its line.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "kit/description.h"
#include "kit/edit_box.h"
#include "kit/fonts.h"
#include "kit/gdiplus_headers.h"
#include "kit/pictures.h"
#include "kit/scene.h"

namespace kit {

// What the mouse, the keyboard and the person's clicks do to a control.
struct ControlLook {
  bool hovered = false;
  bool pressed = false;  // held down with the pointer over it
  bool focused = false;
  bool ticked = false;
  bool operator==(const ControlLook& o) const {
    return hovered == o.hovered && pressed == o.pressed && focused == o.focused && ticked == o.ticked;
  }
};

// One control as it is painted now.
struct PaintedControl {
  const ControlDescription& description;
  Rect box;          // in window coordinates
  Rect captionRoom;  // how far a check box's caption may run on
  const std::wstring& caption;
  ControlLook look;
  EditBox* edit;                // the edit box's line, else null
  Gdiplus::Bitmap* background;  // the window-skin control's picture, at window size
  bool showCaret;
};

class ControlPainter {
 public:
  // `texts`: every text the controls show, for choosing a stand-in face.
  explicit ControlPainter(size_t controlCount, std::wstring texts = {}) : fonts_(std::move(texts)), panels_(controlCount) {}
  void Paint(Gdiplus::Graphics& g, SceneIndex index, const PaintedControl& control);
  FontCache& fonts() { return fonts_; }

 private:
  Gdiplus::Bitmap* StatePictureOf(const Skin* skin, int state);
  // A skin picture drawn nine-slice to a box by its margins, made once per size.
  Gdiplus::Bitmap* NineSliceSkin(Gdiplus::Bitmap* picture, const Rect& box, const Margins& margins);
  // A picture resized to exactly width by height, made once per picture
  // and size: picture boxes of one picture and size share it.
  Gdiplus::Bitmap* Resized(Gdiplus::Bitmap* picture, int width, int height);

  PictureCache pictures_;
  FontCache fonts_;
  std::vector<std::unique_ptr<Gdiplus::Bitmap>> panels_;  // as drawn, by index
  std::map<std::tuple<Gdiplus::Bitmap*, int, int>, std::unique_ptr<Gdiplus::Bitmap>> resized_;
  std::map<std::tuple<Gdiplus::Bitmap*, int, int, int, int, int, int>, std::unique_ptr<Gdiplus::Bitmap>> skins_;
};

}  // namespace kit
