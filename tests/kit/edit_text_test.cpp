// Editing the one-line text: each case starts from "C:" with the caret at its
// end and runs a few operations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kit/edit_text.h"

namespace kit {
namespace {

using Op = std::function<void(EditText&)>;
// Sends the string one character at a time through Type, the way keystrokes arrive. Control
// characters and surrogate halves are tested on that path.
Op Type(const std::wstring& s) {
  return [s](EditText& t) {
    for (wchar_t c : s) t.Type(c);
  };
}
// Each operation is a closure, so a case can list its steps as data. With shift set, a move keeps
// the anchor and extends the selection.
Op Left(bool shift = false) { return [=](EditText& t) { t.Left(shift); }; }
Op Right(bool shift = false) { return [=](EditText& t) { t.Right(shift); }; }
Op Home(bool shift = false) { return [=](EditText& t) { t.Home(shift); }; }
Op End(bool shift = false) { return [=](EditText& t) { t.End(shift); }; }
Op MoveTo(size_t p, bool shift = false) { return [=](EditText& t) { t.MoveTo(p, shift); }; }
const Op kBackspace = [](EditText& t) { t.Backspace(); };
const Op kDelete = [](EditText& t) { t.Delete(); };
const Op kSelectAll = [](EditText& t) { t.SelectAll(); };
// Goes through Insert, which takes a whole string at once. In the cases, Insert keeps only the
// text before the first line break.
Op Paste(const std::wstring& s) { return [s](EditText& t) { t.Insert(s); }; }

// The text, caret and anchor expected after all the operations have run.
struct Case {
  const char* name;
  std::vector<Op> ops;
  std::wstring text;
  size_t caret, anchor;
};

// Worked example, "left without shift ends a selection at its start": Home(true) gives caret 0 and
// anchor 2. End() moves both to 2. Left(true) gives caret 1 and anchor 2. Left() then collapses to
// the selection's start, 1.
TEST(EditText, Operations) {
  const Case cases[] = {
      {"typing appends", {Type(L"\\Games")}, L"C:\\Games", 8, 8},
      {"Chinese characters", {Type(L"\\游戏")}, L"C:\\游戏", 5, 5},
      {"Enter, Tab, Esc and control keys add nothing", {Type(L"\r\n\t\x1b\x01\x7f")}, L"C:", 2, 2},
      {"backspace", {kBackspace}, L"C", 1, 1},
      {"backspace at the start", {Home(), kBackspace}, L"C:", 0, 0},
      {"delete", {Home(), kDelete}, L":", 0, 0},
      {"delete at the end", {kDelete}, L"C:", 2, 2},
      {"left and right stop at the ends", {Left(), Left(), Left(), Right()}, L"C:", 1, 1},
      {"typing in the middle", {Left(), Type(L"x")}, L"Cx:", 2, 2},
      {"shift+home selects to the start", {Home(true)}, L"C:", 0, 2},
      {"typing replaces the selection", {Home(true), Type(L"D")}, L"D", 1, 1},
      {"backspace removes the selection", {Left(true), kBackspace}, L"C", 1, 1},
      {"delete removes the selection", {Home(), Right(true), kDelete}, L":", 0, 0},
      {"left without shift ends a selection at its start", {Home(true), End(), Left(true), Left()}, L"C:", 1, 1},
      {"right without shift ends a selection at its end", {Home(), Right(true), Right()}, L"C:", 1, 1},
      {"select all", {kSelectAll}, L"C:", 2, 0},
      {"select all and type", {kSelectAll, Type(L"E:")}, L"E:", 2, 2},
      {"paste replaces the selection", {kSelectAll, Paste(L"D:\\Tools")}, L"D:\\Tools", 8, 8},
      {"paste keeps the first line only", {Paste(L"\\a\r\nb")}, L"C:\\a", 4, 4},
      {"mouse selection", {MoveTo(0), MoveTo(1, true)}, L"C:", 1, 0},
      {"a click beyond the end", {MoveTo(9)}, L"C:", 2, 2},
      {"surrogate pair is one step", {Type(L"\xD83D\xDE00"), Left()}, L"C:\xD83D\xDE00", 2, 2},
      {"backspace removes a whole pair", {Type(L"\xD83D\xDE00"), kBackspace}, L"C:", 2, 2},
  };
  for (const Case& c : cases) {
    // A new EditText for each case, so no caret or selection carries over from the case before.
    EditText t;
    t.Set(L"C:");
    for (const Op& op : c.ops) op(t);
    EXPECT_EQ(t.text(), c.text) << c.name;
    EXPECT_EQ(t.caret(), c.caret) << c.name;
    EXPECT_EQ(t.anchor(), c.anchor) << c.name;
  }
}

TEST(EditText, NoLengthLimit) {
  EditText t;
  t.Set(L"");
  // Inserts 5000 wide characters and then types one more. The expected 5001 shows that neither
  // Insert nor Type cuts the text.
  std::wstring longText(5000, L'字');
  t.Insert(longText);
  t.Type(L'x');
  EXPECT_EQ(t.text().size(), 5001u);
  t.SelectAll();
  // Selected returns the selected text, which after SelectAll is the whole line.
  EXPECT_EQ(t.Selected().size(), 5001u);
}

}  // namespace
}  // namespace kit
