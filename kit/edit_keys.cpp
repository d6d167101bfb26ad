/*
 * Maps a virtual key and the held modifiers to an edit command through one table, then runs that
 * command on the text. Shift extends the selection for the moving commands, and the clipboard is
 * handed in by the caller.
 */
#include "kit/edit_keys.h"

#include <windows.h>

namespace kit {
namespace {

struct KeyRow {
  unsigned key;
  unsigned required;  // modifiers that must be held; others may be
  EditCommand command;
};

const KeyRow kKeys[] = {
    {VK_LEFT, kNoModifier, EditCommand::Left},     {VK_RIGHT, kNoModifier, EditCommand::Right},
    {VK_HOME, kNoModifier, EditCommand::Home},     {VK_END, kNoModifier, EditCommand::End},
    {VK_BACK, kNoModifier, EditCommand::Backspace}, {VK_DELETE, kNoModifier, EditCommand::Delete},
    {'A', kControl, EditCommand::SelectAll},       {'C', kControl, EditCommand::Copy},
    {'X', kControl, EditCommand::Cut},             {'V', kControl, EditCommand::Paste},
};

}  // namespace

EditCommand CommandForKey(unsigned key, unsigned modifiers) {
  for (const KeyRow& row : kKeys)
    if (row.key == key && (modifiers & row.required) == row.required) return row.command;
  return EditCommand::None;
}

bool RunEditCommand(EditCommand command, unsigned modifiers, EditText& text, EditClipboard& clipboard) {
  bool extend = (modifiers & kShift) != 0;
  switch (command) {
    case EditCommand::None: return false;
    case EditCommand::Left: text.Left(extend); break;
    case EditCommand::Right: text.Right(extend); break;
    case EditCommand::Home: text.Home(extend); break;
    case EditCommand::End: text.End(extend); break;
    case EditCommand::Backspace: text.Backspace(); break;
    case EditCommand::Delete: text.Delete(); break;
    case EditCommand::SelectAll: text.SelectAll(); break;
    case EditCommand::Copy:
    case EditCommand::Cut:
      // Copy and Cut with nothing selected leave the clipboard alone, yet still count as handled.
      if (text.HasSelection()) {
        clipboard.Copy(text.Selected());
        // Inserting an empty string erases the selection and leaves the caret where it began.
        if (command == EditCommand::Cut) text.Insert(L"");
      }
      break;
    case EditCommand::Paste: text.Insert(clipboard.Paste()); break;
  }
  return true;
}

}  // namespace kit
