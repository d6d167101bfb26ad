#include "kit/prepare.h"

#include <vector>

#include "kit/fonts.h"
#include "kit/gdiplus.h"

namespace kit {
namespace {

void ChooseDefaultFace() { ResolveFace(nullptr); }

}  // namespace

void PrepareKitWindow(const WindowDescription& description) {
  // The pictures of each control as it looks before anything is hovered,
  // pressed or focused; those of hidden controls are wanted soon after.
  // A picture box shows its picture stretched to the box.
  std::vector<WantedPicture> wanted;
  for (size_t i = 0; i < description.controlCount; ++i) {
    const ControlDescription& c = description.controls[i];
    const Skin* skin = c.skin;
    if (c.kind == Kind::PictureEx) {
      const Picture* own = c.extras.picture ? c.extras.picture : skin ? skin->pictures[0] : nullptr;
      if (own) wanted.push_back({own, c.place.width, c.place.height});
      continue;
    }
    if (!skin) continue;
    int state = c.kind == Kind::ChoiceboxEx && c.extras.ticked ? 2 : 0;
    for (const Picture* picture : {skin->pictures[state], skin->pictures[0], skin->frame})
      if (picture) wanted.push_back({picture, 0, 0});
  }
  StartAhead(wanted, ChooseDefaultFace);
}

}  // namespace kit
