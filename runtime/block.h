#pragma once
// A byte block in its stored form: u32 dimension count (always 1), u32 length,
// then the bytes. Constant blocks live in the program's data in this form and
// are handed to commands without a copy.
#include <cstdint>

struct ByteBlock {
  uint32_t dimensions;
  uint32_t length;
  const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(this + 1); }
  uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(this + 1); }
  uint32_t StoredSize() const { return sizeof(ByteBlock) + length; }
};
static_assert(sizeof(ByteBlock) == 8, "stored header is two u32");

// A new block in runtime memory holding a copy of the given bytes.
ByteBlock* MakeBlock(const void* bytes, uint32_t length);
// A new block in runtime memory holding a whole copy of block (header included).
ByteBlock* CopyBlock(const ByteBlock* block);
