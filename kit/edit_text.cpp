/*
 * Keeps the line's text with a caret and an anchor, the selection lying between them. Every edit
 * erases the selection and then inserts at the caret, and moves step over surrogate pairs whole.
 */
#include "kit/edit_text.h"

namespace kit {
namespace {
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
}  // namespace

void EditText::Set(std::wstring text) {
  text_ = std::move(text);
  caret_ = anchor_ = text_.size();
}

void EditText::Type(wchar_t ch) {
  if (ch < 0x20 || ch == 0x7F) return;
  Insert(std::wstring(1, ch));
}

void EditText::Insert(const std::wstring& text) {
  // Without a line break, find_first_of gives npos and the whole text is kept.
  std::wstring line = text.substr(0, text.find_first_of(L"\r\n"));
  EraseSelection();
  text_.insert(caret_, line);
  caret_ = anchor_ = caret_ + line.size();
}

void EditText::EraseSelection() {
  size_t start = SelectionStart();
  text_.erase(start, SelectionEnd() - start);
  caret_ = anchor_ = start;
}

void EditText::Backspace() {
  // With nothing selected, the one character before the caret (a pair whole) is selected first. At
  // the start nothing is selected, and the erase removes nothing.
  if (!HasSelection()) Left(true);
  EraseSelection();
}

void EditText::Delete() {
  if (!HasSelection()) Right(true);
  EraseSelection();
}

// A surrogate pair is one character: the caret never stands inside it.
void EditText::Left(bool extend) {
  size_t p = caret_;
  if (!extend && HasSelection()) {
    p = SelectionStart();
  } else if (p > 0) {
    --p;
    if (p > 0 && IsLowSurrogate(text_[p])) --p;
  }
  MoveTo(p, extend);
}

void EditText::Right(bool extend) {
  size_t p = caret_;
  if (!extend && HasSelection()) {
    p = SelectionEnd();
  } else if (p < text_.size()) {
    ++p;
    if (p < text_.size() && IsLowSurrogate(text_[p])) ++p;
  }
  MoveTo(p, extend);
}

void EditText::SelectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void EditText::MoveTo(size_t position, bool extend) {
  caret_ = position > text_.size() ? text_.size() : position;
  if (!extend) anchor_ = caret_;
}

}  // namespace kit
