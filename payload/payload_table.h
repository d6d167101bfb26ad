#pragma once
// The product's folders and files as the installer carries them: relative
// paths under InstallRoot, in the order of creating and writing.
#include <cstddef>

#include "runtime/block.h"

struct PayloadEntry {
  const char* path;  // code page 936, begins with a backslash
  // In the program's read-only constant data, in the stored form; never
  // copied, never changed, never freed (FreeBlock passes over it).
  const ByteBlock* block;
};

constexpr size_t kPayloadFolderCount = 7;
constexpr size_t kPayloadEntryCount = 29;

// Parents before their children.
extern const char* const PayloadFolders[kPayloadFolderCount];
extern const PayloadEntry PayloadTable[kPayloadEntryCount];
