/*
 * Allocates one-dimensional arrays of block pointers and checks 1-based indexing into them.
 */
#include "runtime/block_array.h"

#include <cstddef>

#include "runtime/fatal.h"
#include "runtime/memory.h"

BlockArray1D* AllocateBlockArray(uint32_t size) {
  // Using offsetof instead of sizeof counts only the header, since entries[1] declares one slot. A
  // size of 0 allocates just the header.
  size_t bytes = offsetof(BlockArray1D, entries) + sizeof(ByteBlock*) * size;
  auto* array = static_cast<BlockArray1D*>(AllocateBlock(bytes));
  array->dimensions = 1;
  array->size = size;
  for (uint32_t i = 0; i < size; ++i) array->entries[i] = nullptr;
  return array;
}

ByteBlock*& ArrayEntry(BlockArray1D* array, int index) {
  if (index < 1) RaiseRuntimeError(kErrorIndexBelowOne, "数组成员引用下标必须大于等于1");
  // The cast is safe because index is at least 1 here; a negative index cannot wrap.
  if (static_cast<uint32_t>(index) > array->EntryCount())
    RaiseRuntimeError(kErrorIndexAboveCount, "数组成员引用下标超出定义范围");
  return array->entries[index - 1];
}
