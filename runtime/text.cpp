/*
 * Builds new texts in blocks from AllocateBlock by joining, copying and converting wide strings,
 * treating the missing text as empty.
 */
#include "runtime/text.h"

#include <cstring>

// Two passes over the list: the first sums the lengths so that one block fits them all. For
// example, {"ab", nullptr, "c"} gives length 3 and a 4-byte block holding "abc".
char* ConcatTexts(std::initializer_list<const char*> texts) {
  size_t length = 0;
  for (const char* t : texts) length += std::strlen(TextOrEmpty(t));
  auto* joined = static_cast<char*>(AllocateBlock(length + 1));
  char* out = joined;
  for (const char* t : texts) {
    size_t n = std::strlen(TextOrEmpty(t));
    std::memcpy(out, TextOrEmpty(t), n);
    out += n;
  }
  *out = '\0';
  return joined;
}

char* CopyText(const char* text) {
  if (IsEmptyText(text)) return nullptr;
  size_t size = std::strlen(text) + 1;
  auto* copy = static_cast<char*>(AllocateBlock(size));
  std::memcpy(copy, text, size);
  return copy;
}

char* TextFromWide(const wchar_t* wide) { return CopyText(ExactTextFromWide(wide).text.c_str()); }
