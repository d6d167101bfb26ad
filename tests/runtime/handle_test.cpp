#include <gtest/gtest.h>

#include <utility>
#include <vector>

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

// An owner filled through put() frees what it held first, then owns what the
// call wrote there, once.
std::vector<int> g_freed;
struct CountedTraits {
  using Type = int;
  static int Invalid() { return 0; }
  static void Close(int value) { g_freed.push_back(value); }
};

TEST(UniqueResource, PutFreesTheOldValueAndOwnsTheNewOne) {
  g_freed.clear();
  {
    UniqueResource<CountedTraits> owner(1);
    *owner.put() = 2;
    EXPECT_EQ(g_freed, std::vector<int>{1});
    EXPECT_EQ(owner.get(), 2);
    *UniqueResource<CountedTraits>().put() = 0;  // an empty owner frees nothing
    EXPECT_EQ(g_freed, std::vector<int>{1});
  }
  EXPECT_EQ(g_freed, (std::vector<int>{1, 2}));
}

}  // namespace
