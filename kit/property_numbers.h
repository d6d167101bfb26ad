#pragma once
// The kit's own property numbers: 8 plus the property's index within its kind.
// Handlers reach them through the runtime's property calls.

namespace kit {

enum KitProperty : int {
  kEditboxText = 8,
  kChoiceboxTicked = 10,
  kShapeframeVisible = 10,
  kWindowExPicture = 11,
  kButtonVisible = 12,
  kLabelVisible = 15,
};

}  // namespace kit
