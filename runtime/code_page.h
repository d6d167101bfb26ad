#pragma once
// The conversions between the runtime's texts (code page 936 bytes) and the
// system's UTF-16. They take nothing from the runtime's memory, so that the
// fatal error, which an exhausted memory raises, can convert its message here.
#include <string>

// ASCII's substitute character: not '?', so that a reader can tell a lost
// character from a question mark.
constexpr char kNotInCodePage = '\x1A';

// Code page 936 to UTF-16; the missing text converts as empty.
std::wstring WideFromText(const char* text);

// UTF-16 to code page 936, character for character: one that the code page
// lacks becomes kNotInCodePage, never a look-alike (a for â, μ for µ), so a
// path still names the folder it named.
struct ExactText {
  std::string text;
  bool substituted = false;  // some character became kNotInCodePage
};
ExactText ExactTextFromWide(const wchar_t* wide);

// UTF-16 to code page 936 for a person to read: a character that the code
// page lacks becomes its nearest look-alike where the system knows one, else '?'.
std::string ReadableTextFromWide(const wchar_t* wide);
