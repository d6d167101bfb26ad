#pragma once
// The edit box's keys: one table of {key, modifiers, command}. Shift extends
// the selection with the moving commands; the clipboard is handed in, so the
// keys can be worked without real input.
#include <string>

#include "kit/edit_text.h"

namespace kit {

enum EditModifiers : unsigned { kNoModifier = 0, kShift = 1, kControl = 2 };

enum class EditCommand { None, Left, Right, Home, End, Backspace, Delete, SelectAll, Copy, Cut, Paste };

// The command of a virtual key with the modifiers held; None when the box
// does not take the key.
EditCommand CommandForKey(unsigned key, unsigned modifiers);

class EditClipboard {
 public:
  virtual ~EditClipboard() = default;
  virtual void Copy(const std::wstring& text) = 0;
  virtual std::wstring Paste() = 0;
};

// Runs the command on the text; false for None.
bool RunEditCommand(EditCommand command, unsigned modifiers, EditText& text, EditClipboard& clipboard);

}  // namespace kit
