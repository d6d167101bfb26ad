// The kit on the real installer: what the first show draws, where the window
// sits, where a press drags it, and what hidden controls and switches do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/driver/driver.h"
#include "tests/e2e/expected_background.h"
#include "tests/e2e/flow_support.h"

namespace {

using namespace driver;

using flow::ExpectedBackground;
constexpr int kWidth = flow::kWindowWidth, kHeight = flow::kWindowHeight;

struct Box {
  int left, top, width, height;
  bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};
// The controls drawn at the first show, in window coordinates.
const Box kStrips[] = {{0, 373, 571, 2}, {0, 0, 2, 375}, {569, 0, 2, 375}, {0, 0, 571, 2}};
const Box kFirstPage[] = {
    {48, 8, 296, 32},    // 标签EX4
    {8, 8, 32, 32},      // Logo
    {195, 290, 180, 50}, // 按钮_快速安装
    {531, 8, 32, 32},    // 超级按钮_关闭
    {498, 8, 32, 32},    // 超级按钮_最小化
    {24, 152, 528, 40},  // 公告
    {465, 330, 85, 25},  // 标签EX1
};

bool Near(const Image& a, const Image& b, int x, int y, int tolerance) {
  return ColorNear(a.Pixel(x, y), b.Pixel(x, y), tolerance);
}

class KitOnInstaller : public ::testing::Test {
 protected:
  explicit KitOnInstaller(LaunchOptions options = {}) : run_(std::move(options)) {}
  void SetUp() override {
    flow::CleanInstallTargets();
    window_ = run_.WaitForWindow();
    ASSERT_NE(window_, nullptr);
  }
  void TearDown() override {
    if (window_) ::PostMessageW(window_, WM_CLOSE, 0, 0);
    run_.Proc().WaitForExit();
    flow::CleanInstallTargets();
  }
  POINT TopLeft() const {
    RECT r = WindowRect(window_);
    return {r.left, r.top};
  }
  GUITHREADINFO ThreadState() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window_, nullptr), &info);
    return info;
  }
  // Presses at (x, y), waits until the press has been handled (the system's
  // move has begun, or the pressed control holds the mouse), moves by (dx, dy)
  // on the screen and releases. True when the press began the system's move.
  bool DragBy(int x, int y, int dx, int dy) {
    POINT start = ToScreen(window_, x, y);
    PressLeft(window_, x, y);
    bool moving = false;
    EXPECT_TRUE(WaitUntil([&] {
      GUITHREADINFO info = ThreadState();
      moving = (info.flags & GUI_INMOVESIZE) != 0;
      return moving || info.hwndCapture == window_;
    })) << "the press at " << x << "," << y << " was not handled";
    for (int i = 1; i <= 4; ++i) MoveMouseOnScreen(start.x + dx * i / 4, start.y + dy * i / 4);
    INPUT up{};
    up.type = INPUT_MOUSE;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(1, &up, sizeof up);
    EXPECT_TRUE(WaitUntil([&] {
      GUITHREADINFO info = ThreadState();
      return !(info.flags & GUI_INMOVESIZE) && info.hwndCapture == nullptr;
    }));
    return moving;
  }
  bool StandsAt(POINT expected) const {
    return WaitUntil([&] {
      POINT now = TopLeft();
      return now.x == expected.x && now.y == expected.y;
    });
  }

  InstallerRun run_;
  HWND window_ = nullptr;
};

// The program as shipped, which writes no trace: the picture it drew is told
// by its pixels.
class ShippedInstaller : public KitOnInstaller {
 protected:
  ShippedInstaller() : KitOnInstaller({ShippedInstallerPath()}) {}
};

// The one of `pictures` whose pixels the bare background shows, at a few
// points away from every control; null when none matches them all.
const Image* BackgroundShownIn(const Image& shot, const std::vector<Image>& pictures) {
  const POINT bare[] = {{300, 100}, {100, 220}, {450, 250}, {20, 360}, {560, 120}};
  for (const Image& picture : pictures) {
    bool all = !picture.Empty();
    for (POINT p : bare) all = all && Near(shot, picture, p.x, p.y, 4);
    if (all) return &picture;
  }
  return nullptr;
}

TEST_F(ShippedInstaller, FirstShowIsCentredAndDrawsExactlyTheFirstPage) {
  RECT r = WindowRect(window_);
  EXPECT_EQ(r.left, (::GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2);
  EXPECT_EQ(r.top, (::GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2);
  EXPECT_EQ(r.right - r.left, kWidth);
  EXPECT_EQ(r.bottom - r.top, kHeight);

  const std::vector<Image> pictures = {ExpectedBackground(1), ExpectedBackground(2), ExpectedBackground(3)};
  MoveMouse(window_, 300, 100);  // no hover on any control
  Image shot;
  const Image* shown = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    shot = CaptureWindow(window_);
    shown = shot.Width() == kWidth && shot.Height() == kHeight ? BackgroundShownIn(shot, pictures) : nullptr;
    return shown != nullptr;
  })) << Utf8FromWide(SaveForPerson(shot, L"kit_first_show"));
  const Image& background = *shown;

  // Outside the listed controls only the picture shows: no panel, no child of one.
  int stray = 0;
  std::vector<int> drawn(std::size(kFirstPage), 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      bool inStrip = false;
      for (const Box& b : kStrips) inStrip = inStrip || b.Contains(x, y);
      if (inStrip) {
        stray += !ColorNear(shot.Pixel(x, y), {0, 0, 0}, 8);
        continue;
      }
      bool inControl = false;
      for (size_t i = 0; i < std::size(kFirstPage); ++i)
        if (kFirstPage[i].Contains(x, y)) {
          inControl = true;
          drawn[i] += !Near(shot, background, x, y, 24);
        }
      if (!inControl) stray += !Near(shot, background, x, y, 4);
    }
  std::string saved = Utf8FromWide(SaveForPerson(shot, L"kit_first_show"));
  EXPECT_EQ(stray, 0) << saved;
  for (size_t i = 0; i < std::size(kFirstPage); ++i) EXPECT_GT(drawn[i], 40) << "control " << i << ", " << saved;
  // The quick-install button is blue with a white caption.
  EXPECT_TRUE(ColorNear(shot.Pixel(205, 300), {0x0B, 0xAC, 0xD3}, 6)) << saved;
  int white = 0;
  for (int x = 240; x < 330; ++x) white += ColorNear(shot.Pixel(x, 315), {255, 255, 255}, 40);
  EXPECT_GT(white, 5) << saved;
}

TEST_F(KitOnInstaller, OnlyTheBareBackgroundDragsTheWindow) {
  POINT at = TopLeft();
  EXPECT_TRUE(DragBy(300, 100, 40, 30));
  EXPECT_TRUE(StandsAt({at.x + 40, at.y + 30})) << TopLeft().x << "," << TopLeft().y;
  at = TopLeft();
  // 公告 beside its text, the logo, the title label, a frame strip, a title button's edge.
  for (POINT p : {POINT{30, 160}, POINT{540, 185}, POINT{20, 20}, POINT{100, 20}, POINT{1, 200}, POINT{300, 1}})
    EXPECT_FALSE(DragBy(p.x, p.y, 25, 25)) << p.x << "," << p.y;
  EXPECT_TRUE(StandsAt(at)) << TopLeft().x << "," << TopLeft().y;

  flow::Click(window_, flow::kCustomInstall);
  ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(选择目录, true))) << run_.Trace().Text();
  EXPECT_FALSE(DragBy(300, 100, 30, 30));  // inside the shown panel
  EXPECT_TRUE(DragBy(4, 200, 20, 20));     // between the left strip and the panel
  EXPECT_TRUE(StandsAt({at.x + 20, at.y + 20})) << TopLeft().x << "," << TopLeft().y;
}

TEST_F(KitOnInstaller, HiddenControlsCatchNothing) {
  flow::Click(window_, flow::kCustomInstall);
  ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(选择目录, true))) << run_.Trace().Text();
  flow::Click(window_, flow::kQuickInstall);  // the hidden quick-install button's place
  Click(window_, 100, 185);                   // the hidden notice's place
  Click(window_, 40, 164);                    // 标签EX2: its release shows that all input was handled
  ASSERT_TRUE(run_.Trace().WaitForLine(EventLine(标签EX2, kit::kReleaseEvent))) << run_.Trace().Text();
  for (const std::string& line : run_.Trace().Lines()) {
    EXPECT_NE(line.rfind(EventLinePrefix(按钮_快速安装), 0), 0u) << line;
    EXPECT_NE(line.rfind(EventLinePrefix(公告), 0), 0u) << line;
    EXPECT_NE(line, "handler OnQuickInstallClick");
  }
}

// The switch's bar at its left end: green when ticked, grey when not.
bool SwitchIsOn(HWND window) {
  Color c = CaptureWindow(window).Pixel(33 + 3, 243 + 12);
  return c.g > 150 && c.r < 130;
}
bool SwitchIsOff(HWND window) {
  Color c = CaptureWindow(window).Pixel(33 + 3, 243 + 12);
  return c.r > 130 && std::abs(c.r - c.g) < 12 && std::abs(c.g - c.b) < 12;
}

TEST_F(KitOnInstaller, SwitchClickFlipsItAndRunsNoHandler) {
  flow::Click(window_, flow::kQuickInstall);
  ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(安装完成, true))) << run_.Trace().Text();
  ASSERT_TRUE(WaitUntil([&] { return SwitchIsOn(window_); }))
      << Utf8FromWide(SaveForPerson(CaptureWindow(window_), L"kit_switch_on"));
  size_t handlers = 0;
  for (const std::string& line : run_.Trace().Lines()) handlers += line.rfind("handler ", 0) == 0;

  flow::Click(window_, flow::kShortcutBox);
  ASSERT_TRUE(run_.Trace().WaitForLine(EventLine(选择框EX1, kit::kReleaseEvent))) << run_.Trace().Text();
  EXPECT_TRUE(WaitUntil([&] { return SwitchIsOff(window_); }))
      << Utf8FromWide(SaveForPerson(CaptureWindow(window_), L"kit_switch_off"));
  std::vector<std::string> lines = run_.Trace().Lines();
  size_t after = 0;
  for (const std::string& line : lines) after += line.rfind("handler ", 0) == 0;
  EXPECT_EQ(after, handlers) << run_.Trace().Text();
  // The click comes before the release, once each.
  auto click = std::find(lines.begin(), lines.end(), EventLine(选择框EX1, kit::kClickEvent));
  auto release = std::find(lines.begin(), lines.end(), EventLine(选择框EX1, kit::kReleaseEvent));
  EXPECT_TRUE(click < release) << run_.Trace().Text();
  EXPECT_EQ(run_.Trace().Count(EventLine(选择框EX1, kit::kClickEvent)), 1u);
}

// A press on the notice released over the quick-install button: that button's
// release event only, and so its handler; no click event anywhere.
TEST_F(KitOnInstaller, AReleaseOverAButtonAfterAPressElsewhereRaisesOnlyItsReleaseEvent) {
  PressLeft(window_, 300, 170);  // inside 公告
  ReleaseLeft(window_, flow::kQuickInstall.x, flow::kQuickInstall.y);
  ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(安装完成, true))) << run_.Trace().Text();
  std::vector<std::string> events;
  for (const std::string& line : run_.Trace().Lines())
    if (line.rfind("event ", 0) == 0) events.push_back(line);
  EXPECT_EQ(events, std::vector<std::string>{EventLine(按钮_快速安装, kit::kReleaseEvent)}) << run_.Trace().Text();
}

// The second press of a double click records no press: one click event,
// two release events.
TEST_F(KitOnInstaller, ADoubleClickOnASwitchClicksOnceAndReleasesTwice) {
  flow::Click(window_, flow::kQuickInstall);
  ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(安装完成, true))) << run_.Trace().Text();
  DoubleClick(window_, flow::kShortcutBox.x, flow::kShortcutBox.y);
  ASSERT_TRUE(run_.Trace().WaitForLine(EventLine(选择框EX1, kit::kReleaseEvent), kDefaultTimeout, 2))
      << run_.Trace().Text();
  EXPECT_EQ(run_.Trace().Count(EventLine(选择框EX1, kit::kClickEvent)), 1u) << run_.Trace().Text();
  EXPECT_TRUE(WaitUntil([&] { return SwitchIsOff(window_); }))
      << Utf8FromWide(SaveForPerson(CaptureWindow(window_), L"kit_switch_double"));
}

// Pixels of the custom-install label's text in the colour, within 40 per channel.
int LinkPixels(HWND window, Color colour) {
  Image shot = CaptureWindow(window);
  int n = 0;
  for (int y = 330; y < 355; ++y)
    for (int x = 465; x < 550; ++x) n += ColorNear(shot.Pixel(x, y), colour, 40);
  return n;
}

TEST_F(KitOnInstaller, LinkLabelTakesItsHoverAndPressedColours) {
  const Color green{0, 255, 0}, red{255, 0, 0}, orange{255, 128, 0};
  MoveMouse(window_, 300, 100);
  EXPECT_TRUE(WaitUntil([&] { return LinkPixels(window_, green) > 20 && LinkPixels(window_, red) == 0; }));
  MoveMouse(window_, flow::kCustomInstall.x, flow::kCustomInstall.y);
  EXPECT_TRUE(WaitUntil([&] { return LinkPixels(window_, red) > 20 && LinkPixels(window_, green) == 0; }))
      << Utf8FromWide(SaveForPerson(CaptureWindow(window_), L"kit_link_hover"));
  PressLeft(window_, flow::kCustomInstall.x, flow::kCustomInstall.y);
  EXPECT_TRUE(WaitUntil([&] { return LinkPixels(window_, orange) > 20 && LinkPixels(window_, red) == 0; }))
      << Utf8FromWide(SaveForPerson(CaptureWindow(window_), L"kit_link_pressed"));
  // Released outside it: nothing runs, and the colour goes back.
  ReleaseLeft(window_, 300, 100);
  EXPECT_TRUE(WaitUntil([&] { return LinkPixels(window_, green) > 20 && LinkPixels(window_, orange) == 0; }))
      << Utf8FromWide(SaveForPerson(CaptureWindow(window_), L"kit_link_left"));
  EXPECT_FALSE(run_.Trace().Contains(EventLine(标签EX1, kit::kReleaseEvent))) << run_.Trace().Text();
}

// The typed text is what the next button installs under: Chinese included,
// and the Enter pressed in the middle of it added nothing.
TEST_F(KitOnInstaller, EditBoxTakesTypedChineseAndEnterAddsNothing) {
  const std::wstring folder = L"C:\\VxKit中文";
  DeleteTree(folder);
  ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
  flow::Click(window_, flow::kCustomInstall);
  ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(选择目录, true))) << run_.Trace().Text();
  flow::Click(window_, flow::kEditBox);
  PressChord({VK_CONTROL, 'A'});
  TypeText(L"C:\\VxKit中");
  PressKey(VK_RETURN);
  TypeText(L"文");
  flow::Click(window_, flow::kNext);
  ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(安装完成, true))) << run_.Trace().Text();
  EXPECT_TRUE(FileExists(folder + L"\\Vantorix\\VxGn.cfg"));
  DeleteTree(folder);
}

// The failure box is shown from inside the quick-install button's release;
// once it is dismissed, one click on the close button must end the program.
TEST_F(KitOnInstaller, TheFirstClickAfterTheFailureBoxCounts) {
  ASSERT_TRUE(flow::PutReadOnlyConfigInTheWay());
  flow::Click(window_, flow::kQuickInstall);
  auto box = WaitForMessageBox(run_.Proc().Id());
  ASSERT_TRUE(box.has_value());
  ClickOk(*box);
  // A click while the box is still closing would meet a disabled window.
  ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box->box) && ::IsWindowEnabled(window_); }));
  flow::Click(window_, flow::kClose);
  auto code = run_.Proc().WaitForExit();
  ASSERT_TRUE(code.has_value()) << "the click was ignored\n" << run_.Trace().Text();
  EXPECT_EQ(*code, 0u);
  window_ = nullptr;
}

}  // namespace
