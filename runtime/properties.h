#pragma once
// Numbered properties of a loaded window's controls, addressed by ControlRef.
// A write borrows its value; a read hands back a value that owns its text or
// block and frees it unless the caller takes it.
#include <cstdint>

#include "runtime/block.h"
#include "runtime/property_value.h"

struct ControlRef {
  int window;   // the window's identity in the window description
  int control;  // a control's identity, or kWindowItself
};
constexpr int kWindowItself = 0;
constexpr int kWindowPositionProperty = 18;

// The values of the window's position property.
enum class WindowPosition : int32_t { Normal = 0, Centred = 1, Minimized = 2, Maximized = 3 };

// A write copies texts and blocks; a missing text is written as "". A property
// write processes no window messages.
void WriteControlProperty(ControlRef ref, int number, const PropertyInput& value);
inline void WriteControlProperty(ControlRef ref, int number, int32_t value) {
  WriteControlProperty(ref, number, PropertyInput::Integer(value));
}
inline void WriteControlProperty(ControlRef ref, int number, const char* text) {
  WriteControlProperty(ref, number, PropertyInput::Text(text));
}
inline void WriteControlProperty(ControlRef ref, int number, const ByteBlock* block) {
  WriteControlProperty(ref, number, PropertyInput::Block(block));
}
inline void WriteWindowPosition(ControlRef window, WindowPosition position) {
  WriteControlProperty(window, kWindowPositionProperty, static_cast<int32_t>(position));
}

// A flag reads 0 or 1.
PropertyResult ReadControlProperty(ControlRef ref, int number);
