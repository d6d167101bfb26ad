/*
 * Tests the runtime's byte blocks, block arrays and runtime error text. LiveBlockCount is read
 * before and after, to show that each Owned block is counted while it lives and released on reset.
 * The error text cases show which parts are left out for code 0, an empty message or a null
 * message.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "runtime/block.h"
#include "runtime/block_array.h"
#include "runtime/fatal.h"
#include "runtime/memory.h"

namespace {

TEST(Blocks, CopyKeepsTheStoredFormAndIsOwned) {
  long before = LiveBlockCount();
  // sizeof counts the trailing NUL, so the block's length includes it.
  const char bytes[] = "\xFF\xD8 jpeg";
  Owned<ByteBlock> made(MakeBlock(bytes, sizeof bytes));
  EXPECT_EQ(made->dimensions, 1u);
  EXPECT_EQ(made->length, sizeof bytes);
  EXPECT_EQ(std::memcmp(made->Bytes(), bytes, sizeof bytes), 0);
  Owned<ByteBlock> copy(CopyBlock(made.get()));
  EXPECT_NE(copy.get(), made.get());
  // This compares the whole stored form, not only the bytes.
  EXPECT_EQ(std::memcmp(copy.get(), made.get(), made->StoredSize()), 0);
  EXPECT_EQ(LiveBlockCount(), before + 2);
  made.reset();
  copy.reset();
  EXPECT_EQ(LiveBlockCount(), before);
}

TEST(BlockArray, CarriesItsShapeAndStartsEmpty) {
  Owned<BlockArray1D> array(AllocateBlockArray(3));
  EXPECT_EQ(array->dimensions, 1u);
  EXPECT_EQ(array->EntryCount(), 3u);
  // Entries are numbered from 1, and each starts null.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(ArrayEntry(array.get(), k), nullptr);
}

TEST(RuntimeErrorText, IsBuiltFromCodeAndMessage) {
  struct Case {
    int code;
    const char* message;
    const char* text;
  };
  const Case cases[] = {
      {1, "数组成员引用下标超出定义范围", "运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n"},
      {4, "数组成员引用下标必须大于等于1", "运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n"},
      {0, "载入启动窗口失败", "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"},
      {0, "", "运行时出错!\r\n\r\n"},
      {7, nullptr, "运行时出错!\r\n\r\n错误代码：7\r\n\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(RuntimeErrorText(c.code, c.message), c.text) << c.code;
}

}  // namespace
