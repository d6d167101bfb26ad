#pragma once
// Numbered properties of a loaded window's controls, addressed by ControlRef.
// A write borrows its value; a read hands back a value that owns its text or
// block and frees it unless the caller takes it.
#include <cstdint>
#include <utility>

#include "runtime/block.h"
#include "runtime/memory.h"

struct ControlRef {
  int window;   // the window's identity in the window description
  int control;  // a control's identity, or kWindowItself
};
constexpr int kWindowItself = 0;
constexpr int kWindowPositionProperty = 18;

// The values of the window's position property.
enum class WindowPosition : int32_t { Normal = 0, Centred = 1, Minimized = 2, Maximized = 3 };

enum class PropertyKind { Integer, Text, Block };

// A value to write: texts and blocks are only borrowed, the control keeps a copy.
struct PropertyInput {
  PropertyKind kind = PropertyKind::Integer;
  int32_t integer = 0;
  const char* text = nullptr;
  const ByteBlock* block = nullptr;

  static PropertyInput Integer(int32_t value) { return {PropertyKind::Integer, value, nullptr, nullptr}; }
  static PropertyInput Text(const char* value) { return {PropertyKind::Text, 0, value, nullptr}; }
  static PropertyInput Block(const ByteBlock* value) { return {PropertyKind::Block, 0, nullptr, value}; }
};

// A value read: a new copy of the text or block, owned here until taken.
// An empty text or block comes back missing.
class PropertyResult {
 public:
  PropertyResult() = default;
  static PropertyResult Integer(int32_t value) {
    PropertyResult r;
    r.integer_ = value;
    return r;
  }
  static PropertyResult Text(char* owned) {
    PropertyResult r;
    r.kind_ = PropertyKind::Text;
    r.text_.reset(owned);
    return r;
  }
  static PropertyResult Block(ByteBlock* owned) {
    PropertyResult r;
    r.kind_ = PropertyKind::Block;
    r.block_.reset(owned);
    return r;
  }
  PropertyResult(PropertyResult&&) = default;
  PropertyResult& operator=(PropertyResult&&) = default;

  PropertyKind kind() const { return kind_; }
  int32_t integer() const { return integer_; }
  const char* text() const { return text_.get(); }
  const ByteBlock* block() const { return block_.get(); }
  Owned<char> TakeText() { return std::move(text_); }
  Owned<ByteBlock> TakeBlock() { return std::move(block_); }

 private:
  PropertyKind kind_ = PropertyKind::Integer;
  int32_t integer_ = 0;
  Owned<char> text_;
  Owned<ByteBlock> block_;
};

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
