#pragma once
// A control property's value, as a write hands it to a loaded window and a
// read takes it back. Which field counts is the property's own kind.
#include <cstdint>
#include <utility>

#include "runtime/block.h"
#include "runtime/memory.h"

// A value to write: texts and blocks are only borrowed, the control keeps a copy.
struct PropertyInput {
  int32_t integer = 0;
  const char* text = nullptr;
  const ByteBlock* block = nullptr;

  static PropertyInput Integer(int32_t value) { return {value, nullptr, nullptr}; }
  static PropertyInput Text(const char* value) { return {0, value, nullptr}; }
  static PropertyInput Block(const ByteBlock* value) { return {0, nullptr, value}; }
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
    r.text_.reset(owned);
    return r;
  }
  static PropertyResult Block(ByteBlock* owned) {
    PropertyResult r;
    r.block_.reset(owned);
    return r;
  }
  PropertyResult(PropertyResult&&) = default;
  PropertyResult& operator=(PropertyResult&&) = default;

  int32_t integer() const { return integer_; }
  const char* text() const { return text_.get(); }
  const ByteBlock* block() const { return block_.get(); }
  Owned<char> TakeText() { return std::move(text_); }
  Owned<ByteBlock> TakeBlock() { return std::move(block_); }

 private:
  int32_t integer_ = 0;
  Owned<char> text_;
  Owned<ByteBlock> block_;
};
