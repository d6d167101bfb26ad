// The edit box's key table, worked on the text without real input. Each case
// starts from "C:\ab" with the caret and anchor given and a clipboard holding "Q".
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "kit/edit_keys.h"

namespace kit {
namespace {

// Copy stores the text and Paste returns the last text stored; it starts as "Q", so a row that
// still expects "Q" afterwards shows that nothing was copied.
class HeldClipboard : public EditClipboard {
 public:
  void Copy(const std::wstring& text) override { held = text; }
  std::wstring Paste() override { return held; }
  std::wstring held = L"Q";
};

// One row of the key table. Positions count UTF-16 units in "C:\ab", where the backslash is one
// unit, so 5 is the end.
struct Case {
  const char* name;
  unsigned key, modifiers;
  size_t caret, anchor;  // before
  bool taken;
  std::wstring text;  // after
  size_t caretAfter, anchorAfter;
  std::wstring clipboard;
};

TEST(EditKeys, TableOfKeysAndModifiers) {
  // A taken of false means the key is left to other handling, such as typing or the dialog; those
  // rows also expect the text, caret and anchor unchanged.
  const Case cases[] = {
      {"left", VK_LEFT, kNoModifier, 5, 5, true, L"C:\\ab", 4, 4, L"Q"},
      {"shift+left extends", VK_LEFT, kShift, 5, 5, true, L"C:\\ab", 4, 5, L"Q"},
      {"control+left is a plain left", VK_LEFT, kControl, 5, 5, true, L"C:\\ab", 4, 4, L"Q"},
      {"right at the end", VK_RIGHT, kNoModifier, 5, 5, true, L"C:\\ab", 5, 5, L"Q"},
      {"shift+home", VK_HOME, kShift, 5, 5, true, L"C:\\ab", 0, 5, L"Q"},
      {"end", VK_END, kNoModifier, 0, 0, true, L"C:\\ab", 5, 5, L"Q"},
      {"backspace", VK_BACK, kNoModifier, 5, 5, true, L"C:\\a", 4, 4, L"Q"},
      {"delete the selection", VK_DELETE, kNoModifier, 3, 5, true, L"C:\\", 3, 3, L"Q"},
      {"control+A selects all", 'A', kControl, 2, 2, true, L"C:\\ab", 5, 0, L"Q"},
      {"A alone is typing, not a key", 'A', kNoModifier, 2, 2, false, L"C:\\ab", 2, 2, L"Q"},
      {"control+C copies the selection", 'C', kControl, 0, 2, true, L"C:\\ab", 0, 2, L"C:"},
      {"control+C without a selection copies nothing", 'C', kControl, 2, 2, true, L"C:\\ab", 2, 2, L"Q"},
      {"control+X cuts", 'X', kControl, 3, 5, true, L"C:\\", 3, 3, L"ab"},
      {"control+V pastes over the selection", 'V', kControl, 3, 5, true, L"C:\\Q", 4, 4, L"Q"},
      {"control+shift+V pastes too", 'V', kControl | kShift, 5, 5, true, L"C:\\abQ", 6, 6, L"Q"},
      {"V alone is not paste", 'V', kNoModifier, 5, 5, false, L"C:\\ab", 5, 5, L"Q"},
      {"Enter is not taken", VK_RETURN, kNoModifier, 5, 5, false, L"C:\\ab", 5, 5, L"Q"},
      {"Esc is not taken", VK_ESCAPE, kNoModifier, 5, 5, false, L"C:\\ab", 5, 5, L"Q"},
  };
  for (const Case& c : cases) {
    EditText text;
    text.Set(L"C:\\ab");
    // A move without shift puts caret and anchor together at the anchor. The move with shift then
    // moves only the caret. For caret 3 and anchor 5, this selects "ab".
    text.MoveTo(c.anchor, false);
    text.MoveTo(c.caret, true);
    HeldClipboard clipboard;
    // The key and modifiers first pick a command, and then the command runs with the same
    // modifiers. This is why control+shift+V still pastes while shift+left extends.
    EXPECT_EQ(RunEditCommand(CommandForKey(c.key, c.modifiers), c.modifiers, text, clipboard), c.taken) << c.name;
    EXPECT_EQ(text.text(), c.text) << c.name;
    EXPECT_EQ(text.caret(), c.caretAfter) << c.name;
    EXPECT_EQ(text.anchor(), c.anchorAfter) << c.name;
    EXPECT_EQ(clipboard.held, c.clipboard) << c.name;
  }
}

}  // namespace
}  // namespace kit
