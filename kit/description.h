#pragma once
// How a kit window and its controls are described: plain data that a window
// description fills in as one table, one row per control.
#include <cstddef>
#include <cstdint>

#include "runtime/properties.h"

namespace kit {

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
  Rect Offset(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  bool operator==(const Rect& o) const {
    return left == o.left && top == o.top && width == o.width && height == o.height;
  }
  Rect Intersect(const Rect& o) const {
    int l = left > o.left ? left : o.left, t = top > o.top ? top : o.top;
    int r = right() < o.right() ? right() : o.right(), b = bottom() < o.bottom() ? bottom() : o.bottom();
    return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{l, t, 0, 0};
  }
  // The smallest rectangle around both; an empty one adds nothing.
  Rect Union(const Rect& o) const {
    if (o.empty()) return *this;
    if (empty()) return o;
    int l = left < o.left ? left : o.left, t = top < o.top ? top : o.top;
    int r = right() > o.right() ? right() : o.right(), b = bottom() > o.bottom() ? bottom() : o.bottom();
    return {l, t, r - l, b - t};
  }
};

// What each kind does is in kind_traits.h.
enum class Kind { WindowEx, ButtonEx, LabelEx, PictureEx, SuperbuttonEx, ChoiceboxEx, ShapeframeEx, EditboxEx };

// Event numbers: 0 click (press and release on the same control), 5 left release over it.
constexpr int kClickEvent = 0;
constexpr int kReleaseEvent = 5;

using Argb = uint32_t;  // 0xAARRGGBB
constexpr Argb Opaque(uint32_t rgb) { return 0xFF000000u | rgb; }
constexpr Argb WithAlpha(uint32_t alpha, uint32_t rgb) { return alpha << 24 | rgb; }

enum FontStyleBits { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeout = 8 };
constexpr int kHaloRenderMode = 6;

// A font descriptor. face null: the kit's default font 1.
struct FontDescriptor {
  const wchar_t* face;
  int size;        // em size in pixels; below 1 counts as 12
  int style;       // FontStyleBits
  int textAlpha;   // 255 and above count as 254
  int renderMode;  // 0..5 GDI+ text rendering hint, 6 halo
  int blur;        // halo only
  Argb effect;     // halo colour and alpha
};

enum class Align { Near, Centre, Far };
struct TextLayout {
  Align horizontal;
  Align vertical;
  bool wrap;
};

// A picture file (PNG or JPEG) in the program's read-only data.
struct Picture {
  const uint8_t* begin;
  const uint8_t* end;
  size_t size() const { return static_cast<size_t>(end - begin); }
};

struct Margins {
  int left, top, right, bottom;
};

// Pictures by state: normal, hover, pressed (the edit box: normal, hover,
// focused; the check box: off, off hover, on, on hover).
enum SkinPicture { kPictureNormal, kPictureHover, kPicturePressed, kPictureFocused = kPicturePressed };
enum SwitchPicture { kSwitchOff, kSwitchOffHover, kSwitchOn, kSwitchOnHover };

// What a picture-less panel is drawn from.
struct PanelColours {
  Argb body;
  Argb rim;
};

// A skin's two sets of margins.
struct SkinMargins {
  Margins picture;      // how its pictures are nine-sliced to a control: corners keep their size
  Margins panelCorner;  // only `left` counts: it adds to a picture-less panel's corner radius
};

struct Skin {
  const Picture* pictures[4];
  const Picture* frame;  // drawn over the edit box
  SkinMargins margins;
  PanelColours panel;
};

// Handlers: a click handler takes nothing, a release handler two values.
struct Binding {
  int event;  // -1: nothing bound
  void (*click)();
  void (*release)(int, int);
};
constexpr Binding kUnbound{-1, nullptr, nullptr};
constexpr Binding OnClick(void (*handler)()) { return {kClickEvent, handler, nullptr}; }
constexpr Binding OnRelease(void (*handler)(int, int)) { return {kReleaseEvent, nullptr, handler}; }

// Settings that only some kinds have.
struct Extras {
  bool ticked;              // check box
  Argb hover, pressed;      // a label's link colours; 0: off
  const Picture* picture;   // a picture box's own picture, resized to the box
};
constexpr Extras kNoExtras{false, 0, 0, nullptr};

// A control's identity, as the window description, the property calls and
// the trace name it; kWindowItself (0) names the window. Where a control
// stands in its window is another number, a SceneIndex (scene.h).
struct ControlId {
  int value;
  bool operator==(ControlId o) const { return value == o.value; }
  bool operator!=(ControlId o) const { return value != o.value; }
};

struct ControlDescription {
  ControlId id;
  Kind kind;
  ControlId parent;  // kWindowItself, or a panel listed earlier
  Rect place;  // relative to the parent
  bool visible;
  const char* caption;  // code page 936; null: none
  const FontDescriptor* font;
  Argb textColour;
  TextLayout layout;
  const Skin* skin;
  Extras extras;
  Binding binding;
};

struct WindowDescription {
  const wchar_t* title;
  int width, height;
  WindowPosition position;
  const ControlDescription* controls;
  size_t controlCount;
  void (*onCreated)();
};

}  // namespace kit
