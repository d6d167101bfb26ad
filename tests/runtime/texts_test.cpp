#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/memory.h"
#include "runtime/text.h"

namespace {

const char kConstant[] = "C:";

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
  // A character that code page 936 cannot hold is not taken for a '?'.
  OwnedText lost(TextFromWide(L"a\xAC8C?"));
  EXPECT_STREQ(lost.get(), "a\x1A?");
  OwnedText pair(TextFromWide(L"\xD83D\xDE00"));  // one substitute per half on some systems
  ASSERT_NE(pair.get(), nullptr);
  EXPECT_EQ(std::string(pair.get()).find_first_not_of(kNotInCodePage), std::string::npos) << pair.get();
  EXPECT_EQ(WideFromText(nullptr), L"");
  EXPECT_EQ(TextFromWide(L""), nullptr);
  EXPECT_EQ(CopyText(""), nullptr);
}

}  // namespace
