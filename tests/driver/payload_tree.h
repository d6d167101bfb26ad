#pragma once
// The product's tree as an install must leave it, read back from the drive.
#include <string>
#include <string_view>

#include "runtime/block.h"

namespace driver {

std::string_view BytesOf(const ByteBlock* block);

// Empty when every folder of the table exists under root (root + "\Vantorix"
// ...), the four folders without files are empty and the 29 files equal their
// blocks; otherwise the first difference, for a failure message.
std::string DifferenceFromPayload(const std::wstring& root);

}  // namespace driver
