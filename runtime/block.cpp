#include "runtime/block.h"

#include <cstring>

#include "runtime/block_array.h"
#include "runtime/fatal.h"
#include "runtime/memory.h"

ByteBlock* MakeBlock(const void* bytes, uint32_t length) {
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

BlockArray1D* AllocateBlockArray(uint32_t size) {
  size_t bytes = offsetof(BlockArray1D, entries) + sizeof(ByteBlock*) * size;
  auto* array = static_cast<BlockArray1D*>(AllocateBlock(bytes));
  array->dimensions = 1;
  array->size = size;
  for (uint32_t i = 0; i < size; ++i) array->entries[i] = nullptr;
  return array;
}

ByteBlock*& ArrayEntry(BlockArray1D* array, int index) {
  if (index < 1) RaiseRuntimeError(kErrorIndexBelowOne, "数组成员引用下标必须大于等于1");
  if (static_cast<uint32_t>(index) > array->EntryCount())
    RaiseRuntimeError(kErrorIndexAboveCount, "数组成员引用下标超出定义范围");
  return array->entries[index - 1];
}
