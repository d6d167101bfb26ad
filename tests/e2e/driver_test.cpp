// The driver's own checks against a probe window: its input, screenshots and
// exit codes must reach a real window under Wine exactly as they would reach
// the installer's, or the installer's tests would prove nothing.
#include <gtest/gtest.h>

#include "tests/driver/driver.h"

namespace driver {
namespace {

constexpr wchar_t kProbeTitle[] = L"Vx Probe";

class ProbeTest : public ::testing::Test {
 protected:
  void StartProbe(const std::wstring& arguments = L"0") {
    process_ = Process::Start({WindowsPathFromUnix(VX_PROGRAM_probe_window), arguments, L"",
                               {{L"VANTORIX_TRACE_FILE", log_.Path()}}});
    ASSERT_TRUE(process_) << "CreateProcessW failed: " << process_.LastError();
    window_ = WaitForTopWindow(process_.Id(), kProbeTitle);
    ASSERT_NE(window_, nullptr) << "the probe window did not appear";
  }
  // Waits for the line and fails with the whole log if it does not come.
  void ExpectLine(const std::string& line) {
    EXPECT_TRUE(log_.WaitForLine(line)) << "no line \"" << line << "\" in:\n" << log_.Text();
  }

  TraceFile log_;
  Process process_;
  HWND window_ = nullptr;
};

TEST_F(ProbeTest, MouseInputArrivesAtWindowCoordinates) {
  StartProbe();
  Click(window_, 30, 40);
  ExpectLine("down 30 40");
  ExpectLine("up 30 40");
  DoubleClick(window_, 60, 20);
  ExpectLine("dblclk 60 20");
  Drag(window_, 10, 10, 150, 90);
  ExpectLine("down 10 10");
  ExpectLine("held-move 150 90");
  ExpectLine("up 150 90");
  RightClick(window_, 5, 6);
  ExpectLine("rup 5 6");
}

TEST_F(ProbeTest, ClickGivesFocusAndKeysArriveIncludingUnicode) {
  StartProbe();
  Click(window_, 20, 20);
  ExpectLine("up 20 20");
  TypeText(L"a中é");
  ExpectLine("char 97");
  ExpectLine("char 20013");
  ExpectLine("char 233");
  PressKey(VK_RETURN);
  ExpectLine("key 13");
  PressChord({VK_CONTROL, 'A'});
  ExpectLine("key 65 ctrl");
}

TEST_F(ProbeTest, ScreenshotShowsTheLayeredWindowsPixels) {
  StartProbe();
  Image shot;
  // The first frame may reach the screen a moment after the window shows.
  bool drawn = WaitUntil([&] {
    shot = CaptureWindow(window_);
    return shot.Width() == 200 && shot.Height() == 120 &&
           ColorNear(shot.Pixel(100, 30), {255, 0, 0}, 8) && ColorNear(shot.Pixel(100, 90), {0, 0, 255}, 8);
  });
  std::wstring saved = SaveForPerson(shot, L"driver_probe");
  EXPECT_TRUE(drawn) << "see " << Utf8FromWide(saved);
  EXPECT_FALSE(saved.empty());
  EXPECT_TRUE(FileExists(saved));
  for (auto [x, y] : {std::pair{0, 0}, {199, 59}}) EXPECT_TRUE(ColorNear(shot.Pixel(x, y), {255, 0, 0}, 8));
  for (auto [x, y] : {std::pair{0, 60}, {199, 119}}) EXPECT_TRUE(ColorNear(shot.Pixel(x, y), {0, 0, 255}, 8));
}

TEST_F(ProbeTest, ExitCodesReadBackFromTheProcess) {
  for (auto [argument, expected] : {std::pair{L"0", 0u}, {L"7", 7u}, {L"-1", 0xFFFFFFFFu}}) {
    StartProbe(argument);
    ::PostMessageW(window_, WM_CLOSE, 0, 0);
    auto code = process_.WaitForExit();
    ASSERT_TRUE(code.has_value());
    EXPECT_EQ(*code, expected) << "argument " << Utf8FromWide(argument);
  }
}

TEST_F(ProbeTest, AProcessStillRunningIsEndedWithItsOwner) {
  UniqueHandle watch;
  {
    StartProbe();
    watch.reset(::OpenProcess(SYNCHRONIZE, FALSE, process_.Id()));
    ASSERT_TRUE(watch);
    Process gone = std::move(process_);
  }
  EXPECT_EQ(::WaitForSingleObject(watch.get(), 10000), WAIT_OBJECT_0);
}

// Wine hands web addresses to the Unix xdg-open: the stand-in first on the
// Unix PATH must be the one that runs, for a program that the test started.
TEST(StandIns, AWebAddressOpenedByAProgramReachesTheStandInXdgOpen) {
  ASSERT_FALSE(OpenedLogPath().empty()) << "VX_OPENED_LOG is not set";
  ClearOpenedLog();
  Process opener = Process::Start({WindowsPathFromUnix(VX_PROGRAM_open_address), L"www.vantorix.com"});
  ASSERT_TRUE(opener);
  auto result = opener.WaitForExit();
  ASSERT_TRUE(result.has_value());
  EXPECT_GT(*result, 32u) << "ShellExecuteW failed";
  TraceFile opened(OpenedLogPath());
  EXPECT_TRUE(opened.WaitForLine("http://www.vantorix.com/")) << "opened log holds:\n" << opened.Text();
}

}  // namespace
}  // namespace driver
