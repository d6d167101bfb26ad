#pragma once
// Texts are zero-terminated code page 936 bytes. A null pointer is the missing
// text: every reader treats it as "", and commands are handed "" in its place.
#include <initializer_list>

// The system boundary: Windows is always called with UTF-16, converted
// explicitly from code page 936, so the result does not depend on the locale.
#include "runtime/code_page.h"
#include "runtime/memory.h"

using OwnedText = Owned<char>;

inline const char* TextOrEmpty(const char* text) { return text ? text : ""; }
inline bool IsEmptyText(const char* text) { return !text || !*text; }

// A new text of the given texts in order; never missing. The caller frees it.
char* ConcatTexts(std::initializer_list<const char*> texts);
// A new copy of text, or the missing text when text is empty.
char* CopyText(const char* text);

// A new code page 936 text of wide, or the missing text for an empty string.
// A character that code page 936 cannot hold becomes kNotInCodePage, never a
// look-alike (ExactTextFromWide).
char* TextFromWide(const wchar_t* wide);
