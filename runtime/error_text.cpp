/*
 * Asks the system for an error's message and flattens it to one line of readable code page 936
 * text.
 */
#include "runtime/error_text.h"

#include <windows.h>

#include <algorithm>

#include "runtime/code_page.h"
#include "runtime/handle.h"

std::string SystemErrorText(uint32_t error) {
  UniqueLocalMemory<wchar_t> message;
  // With ALLOCATE_BUFFER the buffer argument is where the system puts its own.
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, error, 0, reinterpret_cast<wchar_t*>(message.put()), 0, nullptr);
  // A zero length or a missing buffer means the system has no text for the code.
  if (!n || !message) return {};
  wchar_t* text = message.get();
  // Control characters, such as the trailing CR LF, become spaces, and the trailing spaces are
  // then cut.
  std::replace_if(text, text + n, [](wchar_t c) { return c < L' '; }, L' ');
  while (n && text[n - 1] == L' ') text[--n] = L'\0';
  return ReadableTextFromWide(text);
}
