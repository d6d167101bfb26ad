#pragma once
// The one-line edit box's text, caret and selection, without drawing.
#include <string>

namespace kit {

class EditText {
 public:
  const std::wstring& text() const { return text_; }
  size_t caret() const { return caret_; }
  size_t anchor() const { return anchor_; }
  bool HasSelection() const { return caret_ != anchor_; }
  size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  std::wstring Selected() const { return text_.substr(SelectionStart(), SelectionEnd() - SelectionStart()); }

  // A new text from outside puts the caret at its end.
  void Set(std::wstring text);
  // A typed character; control characters (Enter among them) add nothing.
  void Type(wchar_t ch);
  // Replaces the selection; a pasted text keeps only its first line.
  void Insert(const std::wstring& text);
  void Backspace();
  void Delete();
  void Left(bool extend);
  void Right(bool extend);
  void Home(bool extend) { MoveTo(0, extend); }
  void End(bool extend) { MoveTo(text_.size(), extend); }
  void SelectAll();
  void MoveTo(size_t position, bool extend);

 private:
  void EraseSelection();
  std::wstring text_;
  size_t caret_ = 0;
  size_t anchor_ = 0;
};

}  // namespace kit
