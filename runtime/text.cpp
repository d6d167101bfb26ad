#include "runtime/text.h"

#include <windows.h>

#include <cstring>

namespace {
constexpr UINT kTextCodePage = 936;
}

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

std::wstring WideFromText(const char* text) {
  if (IsEmptyText(text)) return {};
  int n = ::MultiByteToWideChar(kTextCodePage, 0, text, -1, nullptr, 0);
  std::wstring wide(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) ::MultiByteToWideChar(kTextCodePage, 0, text, -1, wide.data(), n);
  return wide;
}

char* TextFromWide(const wchar_t* wide) {
  if (!wide || !*wide) return nullptr;
  const char substitute[] = {kNotInCodePage, '\0'};
  int n = ::WideCharToMultiByte(kTextCodePage, 0, wide, -1, nullptr, 0, substitute, nullptr);
  if (n <= 1) return nullptr;
  auto* text = static_cast<char*>(AllocateBlock(n));
  ::WideCharToMultiByte(kTextCodePage, 0, wide, -1, text, n, substitute, nullptr);
  return text;
}
