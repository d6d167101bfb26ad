/*
 * Allocates byte blocks in their stored form in runtime memory, either from raw bytes or as a
 * whole copy of a block.
 */
#include "runtime/block.h"

#include <cstring>

#include "runtime/memory.h"

ByteBlock* MakeBlock(const void* bytes, uint32_t length) {
  // The header and the bytes share one allocation. A length of 0 skips the copy, so bytes may then
  // be null.
  auto* block = static_cast<ByteBlock*>(AllocateBlock(sizeof(ByteBlock) + length));
  block->dimensions = 1;
  block->length = length;
  if (length) std::memcpy(block->Bytes(), bytes, length);
  return block;
}

ByteBlock* CopyBlock(const ByteBlock* block) {
  auto* copy = static_cast<ByteBlock*>(AllocateBlock(block->StoredSize()));
  std::memcpy(copy, block, block->StoredSize());
  return copy;
}
