#pragma once
// Numbered properties of a loaded window's controls, addressed by ControlRef.
#include <cstdint>

#include "runtime/block.h"

struct ControlRef {
  int window;   // the window's identity in the window description
  int control;  // a control's identity, or kWindowItself
};
constexpr int kWindowItself = 0;
constexpr int kWindowPositionProperty = 18;  // 0 normal, 1 centred, 2 minimized, 3 maximized

struct PropertyValue {
  enum class Kind { Integer, Text, Block };
  Kind kind = Kind::Integer;
  int32_t integer = 0;
  // On a write these are borrowed: the control keeps its own copy. On a read
  // they are new copies owned by the caller; an empty one comes back missing.
  char* text = nullptr;
  ByteBlock* block = nullptr;

  static PropertyValue Integer(int32_t value) {
    PropertyValue v;
    v.integer = value;
    return v;
  }
  static PropertyValue Text(const char* value) {
    PropertyValue v;
    v.kind = Kind::Text;
    v.text = const_cast<char*>(value);
    return v;
  }
  static PropertyValue Block(const ByteBlock* value) {
    PropertyValue v;
    v.kind = Kind::Block;
    v.block = const_cast<ByteBlock*>(value);
    return v;
  }
};

// A write copies texts and blocks; a missing text is written as "". A property
// write processes no window messages.
void WriteControlProperty(ControlRef ref, int number, const PropertyValue& value);
inline void WriteControlProperty(ControlRef ref, int number, int32_t value) {
  WriteControlProperty(ref, number, PropertyValue::Integer(value));
}
inline void WriteControlProperty(ControlRef ref, int number, const char* text) {
  WriteControlProperty(ref, number, PropertyValue::Text(text));
}
inline void WriteControlProperty(ControlRef ref, int number, const ByteBlock* block) {
  WriteControlProperty(ref, number, PropertyValue::Block(block));
}

// A flag reads 0 or 1; texts and blocks come back as new copies owned by the caller.
PropertyValue ReadControlProperty(ControlRef ref, int number);
