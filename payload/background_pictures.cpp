/*
 * Maps picture numbers 1 to 3 to their embedded blocks, and any other number to null.
 */
#include "payload/background_pictures.h"

#include "payload/vx_payload_blocks.h"

const ByteBlock* BackgroundPictureBlock(int k) {
  switch (k) {
    case 1: return &vx_background_block_1;
    case 2: return &vx_background_block_2;
    case 3: return &vx_background_block_3;
    default: return nullptr;
  }
}
