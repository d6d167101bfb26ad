#pragma once
// A runtime array of byte blocks. Like every array of the runtime it carries
// its shape ahead of its entries: the number of dimensions, then each size.
#include <cstdint>

#include "runtime/block.h"

struct BlockArray1D {
  uint32_t dimensions;  // 1
  uint32_t size;
  ByteBlock* entries[1];  // `size` entries follow in the same allocation

  uint32_t EntryCount() const { return size; }
};

// A new array of `size` empty entries in runtime memory.
BlockArray1D* AllocateBlockArray(uint32_t size);
// Entry `index`, counted from 1; an index out of range is the runtime's fatal error.
ByteBlock*& ArrayEntry(BlockArray1D* array, int index);
