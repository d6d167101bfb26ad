#include "tests/driver/payload_tree.h"

namespace driver {

std::string_view BytesOf(const ByteBlock* block) {
  return {reinterpret_cast<const char*>(block->Bytes()), block->length};
}

}  // namespace driver
