#include "payload/background_pictures.h"

// Labels of the generated block file, spelled the same on every architecture.
extern "C" {
extern const ByteBlock vx_background_block_1 __asm__("vx_background_block_1");
extern const ByteBlock vx_background_block_2 __asm__("vx_background_block_2");
extern const ByteBlock vx_background_block_3 __asm__("vx_background_block_3");
}

const ByteBlock* BackgroundPictureBlock(int k) {
  switch (k) {
    case 1: return &vx_background_block_1;
    case 2: return &vx_background_block_2;
    case 3: return &vx_background_block_3;
    default: return nullptr;
  }
}
