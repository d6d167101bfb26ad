// Input that waits in the queue while a handler changes the page: it must
// reach neither the page that was left nor the controls of the new page that
// lie where it was aimed; controls shown on both pages still take it, and a
// release that is dropped still lets go of what its press held.
#include <gtest/gtest.h>

#include "kit/kit_window.h"
#include "kit/property_numbers.h"
#include "tests/driver/input.h"
#include "tests/driver/paths.h"
#include "tests/driver/screen.h"
#include "tests/driver/top_windows.h"
#include "tests/driver/wait.h"
#include "tests/kit/kit_test_support.h"
#include "tests/kit/solid_bmp.h"

namespace kit {
namespace {

enum Id { kSkin = 1, kStart, kLabel, kTitle, kPanel, kFinish };

// The title button's skin: red as it is, green hovered, blue pressed.
const std::vector<uint8_t> kFiles[] = {SolidBmp(0xFF0000, 30), SolidBmp(0x00FF00, 30), SolidBmp(0x0000FF, 30)};
const Picture kPictures[] = {{kFiles[0].data(), kFiles[0].data() + kFiles[0].size()},
                             {kFiles[1].data(), kFiles[1].data() + kFiles[1].size()},
                             {kFiles[2].data(), kFiles[2].data() + kFiles[2].size()}};
const Skin kTitleSkin{{&kPictures[0], &kPictures[1], &kPictures[2], nullptr}, nullptr, {}, {}};

LoadedWindow* g_window = nullptr;
int g_starts = 0, g_labelReleases = 0, g_titleClicks = 0, g_finishClicks = 0;
void (*g_meanwhile)() = nullptr;  // what the person does while the start button's handler runs

void Post(UINT message, int x, int y) {
  ::PostMessageW(g_window->Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
}

// Like an install: changes the page, and meanwhile the person clicks on.
void OnStart(int, int) {
  ++g_starts;
  g_window->WriteProperty(kStart, kButtonVisible, PropertyInput::Integer(0));
  g_window->WriteProperty(kLabel, kLabelVisible, PropertyInput::Integer(0));
  g_window->WriteProperty(kPanel, kShapeframeVisible, PropertyInput::Integer(1));
  g_meanwhile();
}

const ControlDescription kRows[] = {
    Row(kSkin, Kind::WindowEx, {0, 0, 300, 200}),
    Row(kStart, Kind::ButtonEx, {10, 10, 80, 30}).Caption("start").On(OnRelease(OnStart)),
    Row(kLabel, Kind::LabelEx, {10, 70, 80, 20}).Caption("label").On(OnRelease([](int, int) { ++g_labelReleases; })),
    Row(kTitle, Kind::SuperbuttonEx, {240, 10, 30, 30}).Skinned(&kTitleSkin).On(OnClick([] { ++g_titleClicks; })),
    Row(kPanel, Kind::ShapeframeEx, {5, 50, 200, 100}).Hidden(),
    Row(kFinish, Kind::ButtonEx, {5, 15, 80, 30}).In(kPanel).Caption("finish").On(OnClick([] { ++g_finishClicks; })),
};
const WindowDescription kDescription{
    L"Vx queued input test", 300, 200, WindowPosition::Centred, kRows, sizeof kRows / sizeof kRows[0], nullptr};

class QueuedInput : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CreateKitWindow(kDescription);
    ASSERT_NE(window, nullptr);
    g_window = window.get();
    g_starts = g_labelReleases = g_titleClicks = g_finishClicks = 0;
    window->Show();
  }
  void TearDown() override { g_window = nullptr; }
  // A click on the start button, whose handler lets `meanwhile` queue input.
  void ClickStart(void (*meanwhile)()) {
    g_meanwhile = meanwhile;
    Post(WM_LBUTTONDOWN, 40, 20);
    Post(WM_LBUTTONUP, 40, 20);
  }
  std::unique_ptr<LoadedWindow> window;
};

TEST_F(QueuedInput, MeetsOnlyControlsThatBothPagesShow) {
  ClickStart([] {
    Post(WM_LBUTTONDBLCLK, 40, 20);  // second half of a double click on the start button
    Post(WM_LBUTTONUP, 40, 20);
    Post(WM_LBUTTONDOWN, 40, 80);  // on the label, where the finish button will be
    Post(WM_LBUTTONUP, 40, 80);
    Post(WM_LBUTTONDOWN, 250, 20);  // on the title button, shown on every page
    Post(WM_LBUTTONUP, 250, 20);
  });
  ASSERT_TRUE(PumpUntil([] { return g_titleClicks > 0; }));
  EXPECT_EQ(g_starts, 1);
  EXPECT_EQ(g_labelReleases, 0);
  EXPECT_EQ(g_finishClicks, 0);
  EXPECT_EQ(g_titleClicks, 1);
}

// The title button is pressed while the page changes and released over the
// background: the release counts for nothing, yet the button is let go.
TEST_F(QueuedInput, ADroppedReleaseLetsGoOfWhatItsPressHeld) {
  HWND hwnd = window->Handle();
  POINT title = driver::ToScreen(hwnd, 255, 25);
  auto titleShows = [&](driver::Color colour) {
    driver::Color c = driver::CaptureScreenRect({title.x, title.y, title.x + 1, title.y + 1}).Pixel(0, 0);
    return driver::ColorNear(c, colour, 8);
  };
  driver::MoveMouse(hwnd, 255, 25);
  ASSERT_TRUE(PumpUntil([&] { return titleShows({0, 255, 0}); }));  // hovered
  ClickStart([] {
    Post(WM_LBUTTONDOWN, 250, 20);
    Post(WM_LBUTTONUP, 150, 180);
  });
  // Hovered again, not pressed, once every message was handled.
  EXPECT_TRUE(PumpUntil([&] {
    MSG msg;
    return g_starts == 1 && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE) && titleShows({0, 255, 0});
  })) << driver::Utf8FromWide(driver::SaveForPerson(driver::CaptureWindow(hwnd), L"kit_dropped_release"));
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_EQ(g_titleClicks, 0);
}

}  // namespace
}  // namespace kit
