#pragma once
// What each kind of control does, apart from its drawing: one row of traits
// per kind, read by the scene, the mouse behaviour, the frame and the window.
// Adding a kind is adding a row here and a case to the painter's dispatch
// (ControlPainter::Paint).
#include "kit/description.h"

namespace kit {

enum KindTrait : unsigned {
  kNoTraits = 0,
  kFiresOnClick = 1u << 0,    // a press and then a release on it raise event 0
  kFiresOnRelease = 1u << 1,  // a left release over it raises event 5
  kToggles = 1u << 2,         // its click flips its tick, before its events are raised
  kTakesFocus = 1u << 3,      // a press on it takes the keys; a press anywhere else gives them up
  kHoverLook = 1u << 4,       // hover and press show in its skin's state pictures
  kLinkLook = 1u << 5,        // hover and press show in its text colour, when it has link colours
  kEditsText = 1u << 6,       // holds a line of text that the person edits
  kCaptionRunsOn = 1u << 7,   // its one-line caption may run on past its box, as far as its panel lets it
  kWindowSkin = 1u << 8,      // the window's own picture: the window turns layered for it; it catches no mouse
};

struct KindRow {
  Kind kind;
  unsigned traits;  // KindTrait
};

// clang-format off
constexpr KindRow kKindRows[] = {
//  kind                 traits
  {Kind::WindowEx,      kWindowSkin},
  {Kind::ButtonEx,      kFiresOnClick | kFiresOnRelease | kHoverLook},
  {Kind::LabelEx,       kFiresOnRelease | kLinkLook},
  {Kind::PictureEx,     kNoTraits},
  {Kind::SuperbuttonEx, kFiresOnClick | kFiresOnRelease | kHoverLook},
  {Kind::ChoiceboxEx,   kFiresOnClick | kFiresOnRelease | kToggles | kHoverLook | kCaptionRunsOn},
  {Kind::ShapeframeEx,  kNoTraits},
  {Kind::EditboxEx,     kTakesFocus | kHoverLook | kEditsText},
};
// clang-format on

constexpr bool RowsFollowTheKinds() {
  for (unsigned i = 0; i < sizeof kKindRows / sizeof kKindRows[0]; ++i)
    if (static_cast<unsigned>(kKindRows[i].kind) != i) return false;
  return sizeof kKindRows / sizeof kKindRows[0] == static_cast<unsigned>(Kind::EditboxEx) + 1;
}
static_assert(RowsFollowTheKinds(), "one row per kind, in the order of Kind");

constexpr bool Has(Kind kind, KindTrait trait) { return (kKindRows[static_cast<unsigned>(kind)].traits & trait) != 0; }

// Whether hover and press change how the control looks.
inline bool HasHoverLook(const ControlDescription& c) {
  return Has(c.kind, kHoverLook) || (Has(c.kind, kLinkLook) && c.extras.hover != 0);
}

}  // namespace kit
