#include <gtest/gtest.h>

#include <type_traits>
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

template <class T>
constexpr bool kMoveOnly = !std::is_copy_constructible_v<T> && !std::is_copy_assignable_v<T> &&
                           std::is_nothrow_move_constructible_v<T>;
static_assert(kMoveOnly<UniqueGlobalMemory> && kMoveOnly<LockedGlobalMemory> && kMoveOnly<UniqueModule> &&
              kMoveOnly<UniqueHook> && kMoveOnly<UniqueFindHandle>);

TEST(LockedGlobalMemory, AMovedLockIsUndoneOnceWhenItsLastOwnerGoes) {
  UniqueGlobalMemory memory(::GlobalAlloc(GMEM_MOVEABLE, 16));
  ASSERT_TRUE(memory);
  auto locks = [&] { return ::GlobalFlags(memory.get()) & GMEM_LOCKCOUNT; };
  {
    LockedGlobalMemory outer;
    {
      LockedGlobalMemory inner(memory.get());
      ASSERT_TRUE(inner);
      EXPECT_EQ(locks(), 1u);
      outer = std::move(inner);
    }
    EXPECT_EQ(locks(), 1u);
    EXPECT_NE(outer.bytes(), nullptr);
  }
  EXPECT_EQ(locks(), 0u);
}

// A library that nothing of this test loads: loaded only while owned.
constexpr wchar_t kUnusedLibrary[] = L"msimg32.dll";

TEST(UniqueModule, AMovedModuleIsFreedOnceWhenItsLastOwnerGoes) {
  ASSERT_EQ(::GetModuleHandleW(kUnusedLibrary), nullptr) << "loaded before the test";
  HMODULE own = ::LoadLibraryW(kUnusedLibrary);  // the test's reference: a second free would drop it
  ASSERT_NE(own, nullptr);
  {
    UniqueModule outer;
    {
      UniqueModule inner(::LoadLibraryW(kUnusedLibrary));
      ASSERT_TRUE(inner);
      outer = std::move(inner);
    }
  }
  EXPECT_NE(::GetModuleHandleW(kUnusedLibrary), nullptr) << "freed more than once";
  ::FreeLibrary(own);
  EXPECT_EQ(::GetModuleHandleW(kUnusedLibrary), nullptr) << "never freed";
}

int g_hookCalls = 0;
LRESULT CALLBACK CountHookCall(int code, WPARAM wParam, LPARAM lParam) {
  ++g_hookCalls;
  return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
// True when a message fetched from this thread's queue passed the hook.
bool HookSeesAMessage() {
  g_hookCalls = 0;
  MSG msg;
  ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0);
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  return g_hookCalls > 0;
}

TEST(UniqueHook, AMovedHookStaysSetUntilItsLastOwnerGoes) {
  MSG msg;
  ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // gives the thread its queue
  UniqueHook outer;
  {
    UniqueHook inner(::SetWindowsHookExW(WH_GETMESSAGE, CountHookCall, nullptr, ::GetCurrentThreadId()));
    ASSERT_TRUE(inner);
    outer = std::move(inner);
  }
  EXPECT_TRUE(HookSeesAMessage());
  outer.reset();
  EXPECT_FALSE(HookSeesAMessage());
}

TEST(ScopeGuard, AMovedGuardRunsOnceWhenItsLastHolderGoes) {
  int runs = 0;
  {
    ScopeGuard outer([&] { ++runs; });
    {
      ScopeGuard inner(std::move(outer));
      EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 1);
  }
  EXPECT_EQ(runs, 1);
}

}  // namespace
