#pragma once
// The embedded blocks as the files on the drive are compared with them.
#include <string>
#include <string_view>

#include "runtime/block.h"

namespace driver {

std::string_view BytesOf(const ByteBlock* block);

}  // namespace driver
