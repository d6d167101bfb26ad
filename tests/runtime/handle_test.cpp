#include <gtest/gtest.h>

#include <utility>

#include "runtime/handle.h"

namespace {

HGDIOBJ Selected(HDC dc) { return ::GetCurrentObject(dc, OBJ_BITMAP); }

// A selection handed on puts the displaced bitmap back once, when its last
// owner goes; the owner it left puts back nothing.
TEST(SelectedObject, MovedSelectionPutsTheOldObjectBackOnceAtTheEnd) {
  UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  ScreenDc screen(::GetDC(nullptr));
  UniqueBitmap first(::CreateCompatibleBitmap(screen.get(), 4, 4));
  ASSERT_TRUE(dc && first);
  HGDIOBJ original = Selected(dc.get());
  {
    SelectedObject outer;
    {
      SelectedObject inner(dc.get(), first.get());
      EXPECT_EQ(Selected(dc.get()), first.get());
      outer = std::move(inner);
    }
    EXPECT_EQ(Selected(dc.get()), first.get());
  }
  EXPECT_EQ(Selected(dc.get()), original);
}

TEST(SelectedObject, AFailedSelectionPutsNothingBack) {
  UniqueMemoryDc dc(::CreateCompatibleDC(nullptr));
  HGDIOBJ original = Selected(dc.get());
  { SelectedObject nothing(dc.get(), nullptr); }
  EXPECT_EQ(Selected(dc.get()), original);
}

}  // namespace
