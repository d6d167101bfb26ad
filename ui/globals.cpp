/*
 * Makes and releases the installer's two globals; InitGlobals must run before FreeGlobals, which
 * reads the array's entry count, then frees each picture, the array and InstallRoot.
 */
#include "ui/globals.h"

#include "payload/background_pictures.h"
#include "runtime/memory.h"
#include "runtime/trace.h"

const char* InstallRoot = nullptr;
BlockArray1D* BackgroundPictures = nullptr;

void InitGlobals() { BackgroundPictures = AllocateBlockArray(kBackgroundPictureCount); }

void FreeGlobals() {
  VX_TRACE("FreeGlobals");
  uint32_t count = BackgroundPictures->EntryCount();
  // Entries run from 1 to count; empty ones are skipped.
  for (uint32_t k = 1; k <= count; ++k) {
    ByteBlock* entry = ArrayEntry(BackgroundPictures, static_cast<int>(k));
    if (entry) FreeBlock(entry);
  }
  FreeBlock(BackgroundPictures);
  FreeBlock(InstallRoot);
}

void SetInstallRoot(const char* root) {
  FreeBlock(InstallRoot);
  InstallRoot = root;
}
