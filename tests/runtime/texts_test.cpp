#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/memory.h"
#include "runtime/text.h"

namespace {

const char kConstant[] = "C:";

std::vector<std::string> PiecesBetweenSubstitutes(const std::string& text) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (c == kNotInCodePage)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

TEST(ConcatTexts, JoinsInOrderWithMissingTextsAsEmpty) {
  struct Case {
    std::initializer_list<const char*> parts;
    const char* joined;
  };
  const Case cases[] = {
      {{"C:", "\\Vantorix"}, "C:\\Vantorix"},
      {{nullptr, "\\Vantorix"}, "\\Vantorix"},
      {{"D:\\", nullptr}, "D:\\"},
      {{"", ""}, ""},
      {{"安装", "路径"}, "安装路径"},
  };
  for (const Case& c : cases) {
    OwnedText joined(ConcatTexts(c.parts));
    ASSERT_NE(joined, nullptr);
    EXPECT_STREQ(joined.get(), c.joined);
  }
}

TEST(ConcatTexts, TwoMissingTextsGiveANewEmptyText) {
  long before = LiveBlockCount();
  char* joined = ConcatTexts({nullptr, nullptr});
  ASSERT_NE(joined, nullptr);
  EXPECT_STREQ(joined, "");
  EXPECT_FALSE(IsProgramConstant(joined));
  EXPECT_EQ(LiveBlockCount(), before + 1);
  FreeBlock(joined);
  EXPECT_EQ(LiveBlockCount(), before);
}

TEST(FreeBlock, PassesOverConstantsAndMissingBlocks) {
  long before = LiveBlockCount();
  FreeBlock(kConstant);
  FreeBlock("a string literal");
  FreeBlock(nullptr);
  EXPECT_EQ(LiveBlockCount(), before);
  EXPECT_STREQ(kConstant, "C:");  // still usable
  EXPECT_TRUE(IsProgramConstant(kConstant));

  static char writable[] = "not constant";
  EXPECT_FALSE(IsProgramConstant(writable));
  char* owned = CopyText("C:");
  EXPECT_FALSE(IsProgramConstant(owned));
  FreeBlock(owned);
  EXPECT_EQ(LiveBlockCount(), before);
}

TEST(Texts, ConvertFromCodePage936ToUtf16AndBack) {
  const char* text = "请选择一个目录安装Vantorix";
  EXPECT_EQ(WideFromText(text), L"请选择一个目录安装Vantorix");
  OwnedText back(TextFromWide(L"「Vantorix」安装完成"));
  EXPECT_STREQ(back.get(), "「Vantorix」安装完成");
  EXPECT_EQ(WideFromText(nullptr), L"");
  EXPECT_EQ(TextFromWide(L""), nullptr);
  EXPECT_EQ(CopyText(""), nullptr);
}

// A character that code page 936 lacks: in a path it is marked, never taken
// for a look-alike or a '?'; in a text for a person to read it becomes its
// look-alike where the system knows one, else a visible '?'.
TEST(Texts, ACharacterTheCodePageLacksIsMarkedInAPathAndReadableInAText) {
  struct Case {
    const wchar_t* wide;
    const char* exact;
    const char* readable;  // null: whatever the system's look-alikes give, no control character
  };
  const Case cases[] = {
      {L"C:\\Vantorix", "C:\\Vantorix", "C:\\Vantorix"},
      {L"C:\\游戏", "C:\\游戏", "C:\\游戏"},
      {L"C:\\caf\xE9", "C:\\caf\xA8\xA6", "C:\\caf\xA8\xA6"},  // é is in the code page
      {L"C:\\Ch\xE2teau", "C:\\Ch\x1Ateau", "C:\\Chateau"},
      {L"C:\\x\xA6y", "C:\\x\x1Ay", "C:\\x|y"},
      {L"C:\\10\xB5s", "C:\\10\x1As", "C:\\10\xA6\xCCs"},  // the micro sign; Greek mu in the text
      {L"C:\\\xA5", "C:\\\x1A", nullptr},
      {L"a\xAC8C?", "a\x1A?", "a??"},
      {L"Datentr\xE4ger voll", "Datentr\x1Ager voll", nullptr},
  };
  for (const Case& c : cases) {
    ExactText exact = ExactTextFromWide(c.wide);
    EXPECT_EQ(exact.text, c.exact) << c.exact;
    EXPECT_EQ(exact.substituted, std::strchr(c.exact, kNotInCodePage) != nullptr) << c.exact;
    OwnedText text(TextFromWide(c.wide));
    EXPECT_STREQ(text.get(), c.exact);

    // What the code page holds is kept in order around what it lacks.
    std::string readable = ReadableTextFromWide(c.wide);
    if (c.readable) {
      EXPECT_EQ(readable, c.readable);
    }
    EXPECT_TRUE(std::none_of(readable.begin(), readable.end(), [](char ch) { return ch > 0 && ch < ' '; })) << readable;
    size_t at = 0;
    for (const std::string& kept : PiecesBetweenSubstitutes(c.exact)) {
      at = readable.find(kept, at);
      ASSERT_NE(at, std::string::npos) << readable << " lost " << kept;
      at += kept.size();
    }
  }
  ExactText pair = ExactTextFromWide(L"\xD83D\xDE00");  // one substitute per half on some systems
  EXPECT_TRUE(pair.substituted);
  EXPECT_EQ(pair.text.find_first_not_of(kNotInCodePage), std::string::npos) << pair.text;
}

}  // namespace
