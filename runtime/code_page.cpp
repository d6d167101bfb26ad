/*
 * Converts between code page 936 and UTF-16 through the system calls, without touching runtime
 * memory. The exact and readable conversions differ only in their flags and their substitute
 * character.
 */
#include "runtime/code_page.h"

#include <windows.h>

#include <utility>

namespace {

constexpr UINT kTextCodePage = 936;

// flags and substitute as WideCharToMultiByte takes them; used, when given,
// tells whether the substitute was needed.
std::string Convert(const wchar_t* wide, DWORD flags, char substitute, BOOL* used) {
  // Null or empty input returns empty without calling the system.
  if (!wide || !*wide) return {};
  // WideCharToMultiByte takes the substitute as a terminated string.
  const char substituteText[] = {substitute, '\0'};
  int n = ::WideCharToMultiByte(kTextCodePage, flags, wide, -1, nullptr, 0, substituteText, used);
  // With -1 as the length, the count includes the terminator. So 0 means failure, and 1 means only
  // the terminator.
  if (n <= 1) return {};
  std::string text(n - 1, '\0');
  ::WideCharToMultiByte(kTextCodePage, flags, wide, -1, text.data(), n, substituteText, used);
  return text;
}

}  // namespace

std::wstring WideFromText(const char* text) {
  if (!text || !*text) return {};
  int n = ::MultiByteToWideChar(kTextCodePage, 0, text, -1, nullptr, 0);
  std::wstring wide(n > 0 ? n - 1 : 0, L'\0');
  if (n > 1) ::MultiByteToWideChar(kTextCodePage, 0, text, -1, wide.data(), n);
  return wide;
}

ExactText ExactTextFromWide(const wchar_t* wide) {
  BOOL substituted = FALSE;
  // WC_NO_BEST_FIT_CHARS stops look-alike mappings, so every missing character becomes the
  // substitute and sets the flag.
  std::string text = Convert(wide, WC_NO_BEST_FIT_CHARS, kNotInCodePage, &substituted);
  return {std::move(text), substituted != FALSE};
}

std::string ReadableTextFromWide(const wchar_t* wide) { return Convert(wide, 0, '?', nullptr); }
