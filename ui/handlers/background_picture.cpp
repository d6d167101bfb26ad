/*
 * When the window is created, reseeds the random numbers, refills BackgroundPictures with fresh
 * copies of the embedded pictures, and gives the window one of them at random.
 */
#include "payload/background_pictures.h"
#include "runtime/block_array.h"
#include "runtime/memory.h"
#include "runtime/properties.h"
#include "runtime/random.h"
#include "runtime/trace.h"
#include "ui/controls.h"
#include "ui/globals.h"
#include "ui/handlers/handlers.h"

void OnMainWindowCreated() {
  VX_TRACE("handler OnMainWindowCreated");
  SetRandomSeed();
  for (int k = 1; k <= kBackgroundPictureCount; ++k) {
    ByteBlock*& entry = ArrayEntry(BackgroundPictures, k);
    ByteBlock* copy = CopyBlock(BackgroundPictureBlock(k));
    // Releases any copy an earlier call left in the entry.
    FreeBlock(entry);
    entry = copy;
  }
  int shown = RandomNumber(1, kBackgroundPictureCount);
  VX_TRACE("background %d", shown);
  WriteControlProperty(Ref(窗口EX1), kWindowExPicture, ArrayEntry(BackgroundPictures, shown));
}
