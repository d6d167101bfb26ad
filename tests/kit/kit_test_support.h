#pragma once
// What the kit tests share: control rows written with only what a test sets,
// gtest's printing of the kit's values, and message pumping for the windows
// they make on their own thread.
#include <windows.h>

#include <functional>
#include <ostream>

#include "kit/description.h"
#include "kit/scene.h"
#include "tests/driver/wait.h"

namespace kit {

constexpr FontDescriptor kTestFont{nullptr, 12, 0, 254, 4, 0, 0};

// A shown control of the window with nothing else: no caption, skin, extras
// or handler until a test gives them. A caption is white in the default font 1.
class Row {
 public:
  Row(int id, Kind kind, Rect place)
      : row_{id, kind, kWindowItself, place, true, nullptr, nullptr, 0, {Align::Near, Align::Centre, false},
             nullptr, kNoExtras, kUnbound} {}
  Row& Caption(const char* text) {
    row_.caption = text;
    row_.font = &kTestFont;
    row_.textColour = Opaque(0xFFFFFF);
    return *this;
  }
  Row& Skinned(const Skin* skin) {
    row_.skin = skin;
    return *this;
  }
  Row& LinkColours(Argb hover, Argb pressed) {
    row_.extras.hover = hover;
    row_.extras.pressed = pressed;
    return *this;
  }
  Row& Ticked() {
    row_.extras.ticked = true;
    return *this;
  }
  Row& In(int panel) {
    row_.parent = ControlId{panel};
    return *this;
  }
  Row& Hidden() {
    row_.visible = false;
    return *this;
  }
  Row& On(Binding binding) {
    row_.binding = binding;
    return *this;
  }
  operator ControlDescription() const { return row_; }

 private:
  ControlDescription row_;
};

// For gtest's messages.
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << r.left << "," << r.top << " " << r.width << "x" << r.height;
}
inline void PrintTo(SceneIndex i, std::ostream* os) {
  if (i.none())
    *os << "none";
  else
    *os << "index " << i.at();
}

inline void Pump() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}
// Handles this thread's messages until the condition holds; false when it
// did not within the driver's time limit.
inline bool PumpUntil(const std::function<bool()>& condition) {
  return driver::WaitUntil([&] {
    Pump();
    return condition();
  });
}

}  // namespace kit
