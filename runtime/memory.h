#pragma once
// The runtime's memory: blocks handed out with AllocateBlock and given back
// with FreeBlock. FreeBlock passes over the program's own constant data, so a
// global may hold either a constant or an owned copy and be released the same way.
#include <cstddef>
#include <memory>

void* AllocateBlock(size_t size);  // never null: exhaustion is the runtime's fatal error
void FreeBlock(const void* block);  // null and program constants are left alone

bool IsProgramConstant(const void* address);
long LiveBlockCount();  // blocks allocated and not yet freed

struct BlockDeleter {
  void operator()(const void* block) const { FreeBlock(block); }
};
// Owns one runtime block (a text or a byte block) and frees it once.
template <class T>
using Owned = std::unique_ptr<T, BlockDeleter>;
