// Frames drawn over only what changed: after every kind of change, what the
// screen shows of the window equals the frame drawn whole into a bitmap; and
// a press meets the frame as it shows, not state that waits to be drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/kit_window_internal.h"
#include "kit/property_numbers.h"
#include "runtime/memory.h"
#include "tests/driver/paths.h"
#include "tests/driver/screen.h"
#include "tests/kit/kit_test_support.h"
#include "tests/kit/solid_bmp.h"

namespace kit {
namespace {

enum Id {
  kSkin = 1, kButton, kCheck, kEdit, kLabel, kPanel, kInPanel,
  kShownPanel, kPanelButton, kPlainLabel, kPictureBox, kPanelLink
};
constexpr int kWidth = 200, kHeight = 200;

const std::vector<uint8_t> kFiles[] = {SolidBmp(0xC03030, 8), SolidBmp(0x30C030, 8), SolidBmp(0x3030C0, 8),
                                       SolidBmp(0xC0C030, 8)};
const Picture kPictures[] = {{kFiles[0].data(), kFiles[0].data() + kFiles[0].size()},
                             {kFiles[1].data(), kFiles[1].data() + kFiles[1].size()},
                             {kFiles[2].data(), kFiles[2].data() + kFiles[2].size()},
                             {kFiles[3].data(), kFiles[3].data() + kFiles[3].size()}};
// A picture for every state, and a panel's colours.
const Skin kStates{{&kPictures[0], &kPictures[1], &kPictures[2], &kPictures[3]},
                   nullptr,
                   {{2, 2, 2, 2}, {0, 0, 0, 0}},
                   {WithAlpha(180, 0x808080), WithAlpha(170, 0xFFFFFF)}};
Row LinkLabel(int id, Rect place) {
  return Row(id, Kind::LabelEx, place).Caption("link").LinkColours(Opaque(0xFF0000), Opaque(0x00FF00));
}
const ControlDescription kRows[] = {
    Row(kSkin, Kind::WindowEx, {0, 0, kWidth, kHeight}),
    Row(kButton, Kind::ButtonEx, {10, 10, 60, 30}).Caption("ok").Skinned(&kStates),
    Row(kCheck, Kind::ChoiceboxEx, {80, 10, 60, 25}).Caption(" tick").Skinned(&kStates),
    Row(kEdit, Kind::EditboxEx, {10, 50, 120, 24}).Caption("ab").Skinned(&kStates),
    LinkLabel(kLabel, {10, 90, 60, 20}),
    Row(kPanel, Kind::ShapeframeEx, {140, 40, 55, 70}).Skinned(&kStates).Hidden(),
    Row(kInPanel, Kind::ButtonEx, {5, 30, 40, 30}).In(kPanel).Caption("in").Skinned(&kStates),
    // What a pointer crosses: two children with a hover look, two without.
    Row(kShownPanel, Kind::ShapeframeEx, {10, 125, 180, 70}).Skinned(&kStates),
    Row(kPanelButton, Kind::ButtonEx, {5, 5, 50, 25}).In(kShownPanel).Caption("b").Skinned(&kStates),
    Row(kPlainLabel, Kind::LabelEx, {60, 5, 50, 25}).In(kShownPanel).Caption("plain"),
    Row(kPictureBox, Kind::PictureEx, {115, 5, 50, 25}).In(kShownPanel).Skinned(&kStates),
    LinkLabel(kPanelLink, {5, 40, 50, 25}).In(kShownPanel),
};
const WindowDescription kDescription{
    L"Vx kit frame test", kWidth, kHeight, WindowPosition::Centred, kRows, sizeof kRows / sizeof kRows[0], nullptr};

void Send(HWND window, UINT message, WPARAM wp, int x, int y) {
  auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  ::CallWindowProcW(procedure, window, message, wp, MAKELPARAM(x, y));
}

// Pixels where the screen differs from the frame drawn whole now.
int PixelsOffTheWholeFrame(KitWindow& window) {
  Gdiplus::Bitmap whole(kWidth, kHeight, PixelFormat32bppPARGB);
  {
    Gdiplus::Graphics g(&whole);
    window.DrawFrame(g);
  }
  driver::Image shown = driver::CaptureWindow(window.Handle());
  if (shown.Width() != kWidth || shown.Height() != kHeight) return kWidth * kHeight;
  int off = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Gdiplus::Color c;
      whole.GetPixel(x, y, &c);
      off += !driver::ColorNear(shown.Pixel(x, y), {c.GetR(), c.GetG(), c.GetB()}, 2);
    }
  return off;
}

// Handles messages, as the program's loop would, until the screen shows the
// frame drawn whole.
::testing::AssertionResult ShowsTheWholeFrame(KitWindow& window) {
  if (PumpUntil([&] { return PixelsOffTheWholeFrame(window) == 0; })) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << PixelsOffTheWholeFrame(window) << " pixels off; "
         << driver::Utf8FromWide(driver::SaveForPerson(driver::CaptureWindow(window.Handle()), L"kit_frame"));
}

class KitFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    created_ = CreateKitWindow(kDescription);
    ASSERT_NE(created_, nullptr);
    window = static_cast<KitWindow*>(created_.get());
    hwnd = window->Handle();
    window->Show();
  }
  std::unique_ptr<LoadedWindow> created_;
  KitWindow* window = nullptr;
  HWND hwnd = nullptr;
};

TEST_F(KitFrames, WhatChangedIsDrawnAndNothingElseIsStale) {
  struct Step {
    const char* name;
    void (*act)(KitWindow&, HWND);
  };
  const Step steps[] = {
      {"shown", [](KitWindow&, HWND) {}},
      {"button hovered", [](KitWindow&, HWND h) { Send(h, WM_MOUSEMOVE, 0, 40, 25); }},
      {"button pressed", [](KitWindow&, HWND h) { Send(h, WM_LBUTTONDOWN, MK_LBUTTON, 40, 25); }},
      {"released over the label",
       [](KitWindow&, HWND h) {
         Send(h, WM_MOUSEMOVE, MK_LBUTTON, 30, 100);
         Send(h, WM_LBUTTONUP, 0, 30, 100);
       }},
      {"typed into the edit box",
       [](KitWindow&, HWND h) {
         Send(h, WM_LBUTTONDOWN, MK_LBUTTON, 120, 62);
         Send(h, WM_LBUTTONUP, 0, 120, 62);
         for (wchar_t c : std::wstring(L"xyz")) Send(h, WM_CHAR, c, 0, 0);
         Send(h, WM_KEYDOWN, VK_LEFT, 0, 0);
       }},
      {"panel shown, check box ticked",
       [](KitWindow& w, HWND) {
         w.WriteProperty(kPanel, kShapeframeVisible, PropertyInput::Integer(1));
         w.WriteProperty(kCheck, kChoiceboxTicked, PropertyInput::Integer(1));
       }},
      {"button in the panel hovered", [](KitWindow&, HWND h) { Send(h, WM_MOUSEMOVE, 0, 160, 85); }},
      {"panel hidden, text written",
       [](KitWindow& w, HWND) {
         w.WriteProperty(kPanel, kShapeframeVisible, PropertyInput::Integer(0));
         w.WriteProperty(kEdit, kEditboxText, PropertyInput::Text("a longer line than the box can hold"));
       }},
      {"pointer gone", [](KitWindow&, HWND h) { Send(h, WM_MOUSELEAVE, 0, 0, 0); }},
  };
  for (const Step& step : steps) {
    step.act(*window, hwnd);
    window->RunPass();
    EXPECT_TRUE(ShowsTheWholeFrame(*window)) << step.name;
  }
}

std::string EditText(KitWindow& window) {
  Owned<char> text = window.ReadProperty(kEdit, kEditboxText).TakeText();
  return text ? text.get() : "";
}

// Typing scrolls the line; a press before that is drawn lands on the
// character that the screen shows under the pointer.
TEST_F(KitFrames, APressRightAfterTypingLandsOnTheLineAsDrawn) {
  const std::string line = "abcdefghijklmnopqrstuvwxyz0123456789";  // longer than the box
  window->WriteProperty(kEdit, kEditboxText, PropertyInput::Text(line.c_str()));
  window->RunPass();  // drawn with the caret at the end: scrolled
  // Just inside the box's left edge; a marker typed there shows the caret.
  const int x = 10 + kEditInset + 2, y = 62;
  auto pressAndMark = [&] {
    Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, x, y);
    Send(hwnd, WM_LBUTTONUP, 0, x, y);
    Send(hwnd, WM_CHAR, L'|', 0, 0);
    return EditText(*window).find('|');
  };
  const size_t shown = pressAndMark();
  ASSERT_NE(shown, std::string::npos);
  ASSERT_GT(shown, 0u) << "the line does not scroll";
  Send(hwnd, WM_KEYDOWN, VK_BACK, 0, 0);
  Send(hwnd, WM_KEYDOWN, VK_END, 0, 0);
  window->RunPass();  // the same line as before, drawn the same
  for (wchar_t c : std::wstring(L"+++++")) Send(hwnd, WM_CHAR, c, 0, 0);
  EXPECT_EQ(pressAndMark(), shown) << EditText(*window);
}

// The release on a button that minimizes the window asks for a pass: it
// presents nothing to the minimized window (a present there would size it
// to the frame, and change what it last showed), and restoring the window
// shows the whole frame as it is now.
TEST_F(KitFrames, NothingIsPresentedWhileMinimizedAndRestoringShowsTheWholeFrame) {
  ASSERT_TRUE(ShowsTheWholeFrame(*window));
  RECT shownAt;
  ::GetWindowRect(hwnd, &shownAt);
  Send(hwnd, WM_MOUSEMOVE, 0, 40, 25);
  Send(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 40, 25);
  ::ShowWindow(hwnd, SW_MINIMIZE);
  Send(hwnd, WM_LBUTTONUP, 0, 40, 25);
  ASSERT_TRUE(::IsIconic(hwnd));
  RECT minimized;
  ::GetWindowRect(hwnd, &minimized);
  driver::Image before = driver::CaptureScreenRect(shownAt);

  window->RunPass();
  Pump();
  RECT after;
  ::GetWindowRect(hwnd, &after);
  EXPECT_EQ(after.right - after.left, minimized.right - minimized.left);
  EXPECT_EQ(after.bottom - after.top, minimized.bottom - minimized.top);
  EXPECT_EQ(driver::CaptureScreenRect(shownAt).CountDifferent(before, 0), 0);

  ::ShowWindow(hwnd, SW_RESTORE);
  EXPECT_TRUE(ShowsTheWholeFrame(*window));
}

// Entering or leaving a control presents it only when its look changes.
TEST_F(KitFrames, APointerAcrossAPanelPresentsOnlyWhatHasAHoverLook) {
  window->RunPass();
  const Rect button{15, 130, 50, 25}, link{15, 165, 50, 25}, nothing{};
  struct Move {
    const char* to;
    int x, y;
    Rect presented;
  } moves[] = {
      {"the panel's empty area", 120, 180, nothing},
      {"the label without link colours", 85, 142, nothing},
      {"the picture box", 150, 142, nothing},
      {"the button", 40, 142, button},
      {"the panel's empty area", 120, 180, button},
      {"the link label", 40, 177, link},
      {"the picture box", 150, 142, link},
      {"the panel's empty area", 120, 180, nothing},
  };
  for (const Move& m : moves) {
    Send(hwnd, WM_MOUSEMOVE, 0, m.x, m.y);
    EXPECT_EQ(window->RunPass(), m.presented) << m.to;
  }
  Send(hwnd, WM_MOUSELEAVE, 0, 0, 0);
  EXPECT_EQ(window->RunPass(), nothing) << "left the window from the panel";
}

}  // namespace
}  // namespace kit
