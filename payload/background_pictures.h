#pragma once
// The three background pictures: JPEG files as embedded blocks, one after the
// other in the constant data.
#include "runtime/block.h"

constexpr int kBackgroundPictureCount = 3;

// Picture k, 1 to 3; null for any other k.
const ByteBlock* BackgroundPictureBlock(int k);
