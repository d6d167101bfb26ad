// Input that waits in the queue while a handler changes the page: it must
// reach neither the page that was left nor the controls of the new page that
// lie where it was aimed; controls shown on both pages still take it.
#include <gtest/gtest.h>

#include "kit/kit_window.h"
#include "kit/property_numbers.h"
#include "tests/driver/wait.h"

namespace kit {
namespace {

enum Id { kSkin = 1, kStart, kLabel, kTitle, kPanel, kFinish };
constexpr FontDescriptor kFont{nullptr, 12, 0, 254, 4, 0, 0};
constexpr TextLayout kLeft{Align::Near, Align::Centre, false};

LoadedWindow* g_window = nullptr;
int g_starts = 0, g_labelReleases = 0, g_titleClicks = 0, g_finishClicks = 0;

void Post(UINT message, int x, int y) {
  ::PostMessageW(g_window->Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
}

// Like an install: changes the page, and meanwhile the person clicks on.
void OnStart(int, int) {
  ++g_starts;
  g_window->WriteProperty(kStart, kButtonVisible, PropertyInput::Integer(0));
  g_window->WriteProperty(kLabel, kLabelVisible, PropertyInput::Integer(0));
  g_window->WriteProperty(kPanel, kShapeframeVisible, PropertyInput::Integer(1));
  Post(WM_LBUTTONDBLCLK, 40, 20);  // second half of a double click on the start button
  Post(WM_LBUTTONUP, 40, 20);
  Post(WM_LBUTTONDOWN, 40, 80);  // on the label, where the finish button will be
  Post(WM_LBUTTONUP, 40, 80);
  Post(WM_LBUTTONDOWN, 250, 20);  // on the title button, shown on every page
  Post(WM_LBUTTONUP, 250, 20);
}

const ControlDescription kRows[] = {
    {kSkin, Kind::WindowEx, 0, {0, 0, 300, 200}, true, nullptr, nullptr, 0, kLeft, nullptr, kNoExtras, kUnbound},
    {kStart, Kind::ButtonEx, 0, {10, 10, 80, 30}, true, "start", &kFont, Opaque(0xFFFFFF), kLeft, nullptr, kNoExtras,
     OnRelease(OnStart)},
    {kLabel, Kind::LabelEx, 0, {10, 70, 80, 20}, true, "label", &kFont, Opaque(0xFFFFFF), kLeft, nullptr, kNoExtras,
     OnRelease([](int, int) { ++g_labelReleases; })},
    {kTitle, Kind::SuperbuttonEx, 0, {240, 10, 30, 30}, true, "X", &kFont, Opaque(0xFFFFFF), kLeft, nullptr,
     kNoExtras, OnClick([] { ++g_titleClicks; })},
    {kPanel, Kind::ShapeframeEx, 0, {5, 50, 200, 100}, false, nullptr, nullptr, 0, kLeft, nullptr, kNoExtras,
     kUnbound},
    {kFinish, Kind::ButtonEx, kPanel, {5, 15, 80, 30}, true, "finish", &kFont, Opaque(0xFFFFFF), kLeft, nullptr,
     kNoExtras, OnClick([] { ++g_finishClicks; })},
};
const WindowDescription kDescription{L"Vx queued input test", 300, 200, WindowPosition::Centred, kRows, sizeof kRows / sizeof kRows[0], nullptr};

TEST(QueuedInput, MeetsOnlyControlsThatBothPagesShow) {
  std::unique_ptr<LoadedWindow> window = CreateKitWindow(kDescription);
  ASSERT_NE(window, nullptr);
  g_window = window.get();
  window->Show();
  Post(WM_LBUTTONDOWN, 40, 20);
  Post(WM_LBUTTONUP, 40, 20);
  ASSERT_TRUE(driver::WaitUntil([] {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    return g_titleClicks > 0;
  }));
  EXPECT_EQ(g_starts, 1);
  EXPECT_EQ(g_labelReleases, 0);
  EXPECT_EQ(g_finishClicks, 0);
  EXPECT_EQ(g_titleClicks, 1);
  g_window = nullptr;
}

}  // namespace
}  // namespace kit
