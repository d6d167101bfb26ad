// How the installer and its runtime start and end, seen from outside: the
// process's exit code, the trace of its end sequence, and the runtime's
// error box as a person sees it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/driver/driver.h"
#include "tests/e2e/installer_spots.h"

namespace driver {
namespace {

// Each line appears exactly once, in this order.
void ExpectOnceInOrder(const TraceFile& trace, const std::vector<std::string>& expected) {
  std::vector<std::string> lines = trace.Lines();
  size_t from = 0;
  for (const std::string& line : expected) {
    EXPECT_EQ(trace.Count(line), 1u) << "\"" << line << "\" in trace:\n" << trace.Text();
    size_t at = from;
    while (at < lines.size() && lines[at] != line) ++at;
    EXPECT_LT(at, lines.size()) << "\"" << line << "\" out of order in trace:\n" << trace.Text();
    if (at < lines.size()) from = at + 1;
  }
}

struct SystemClose {
  const char* name;
  UINT message;
  WPARAM wParam;
};

void PrintTo(const SystemClose& c, std::ostream* os) { *os << c.name; }

class ClosedBySystem : public ::testing::TestWithParam<SystemClose> {};

// The window goes away without a button: the message loop returns, the start
// routine returns 0, and the runtime runs the end sequence.
TEST_P(ClosedBySystem, StartProgramReturnsAndTheEndSequenceRunsOnce) {
  InstallerRun run;
  ASSERT_TRUE(run.Proc()) << "CreateProcessW failed: " << run.Proc().LastError();
  HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr) << "no installer window; trace:\n" << run.Trace().Text();
  ::PostMessageW(window, GetParam().message, GetParam().wParam, 0);
  auto code = run.Proc().WaitForExit();
  ASSERT_TRUE(code.has_value()) << "the installer did not end";
  EXPECT_EQ(*code, 0u);
  ExpectOnceInOrder(run.Trace(), {"start-program-returned 0", "FreeGlobals", "end live-blocks 0", "exit 0"});
}

INSTANTIATE_TEST_SUITE_P(Installer, ClosedBySystem,
                         ::testing::Values(SystemClose{"WmClose", WM_CLOSE, 0},
                                           SystemClose{"TaskbarClose", WM_SYSCOMMAND, SC_CLOSE}),
                         [](const auto& test) { return std::string(test.param.name); });

// The close button "X" ends through the end call inside its handler: the
// message loop never gets control back.
TEST(CloseButton, EndsWithCodeZeroAndFreesTheGlobalsOnce) {
  InstallerRun run;
  HWND window = run.WaitForWindow();
  ASSERT_NE(window, nullptr) << "no installer window; trace:\n" << run.Trace().Text();
  flow::Click(window, flow::kClose);
  auto code = run.Proc().WaitForExit();
  ASSERT_TRUE(code.has_value()) << "the installer did not end; trace:\n" << run.Trace().Text();
  EXPECT_EQ(*code, 0u);
  ExpectOnceInOrder(run.Trace(), {"handler OnCloseClick", "FreeGlobals", "end live-blocks 0", "exit 0"});
  EXPECT_EQ(run.Trace().Count("start-program-returned 0"), 0u) << run.Trace().Text();
}

Process StartFatal(const wchar_t* which, const TraceFile& trace) {
  return Process::Start({WindowsPathFromUnix(VX_PROGRAM_fatal_start), which, L"",
                         {{L"VANTORIX_TRACE_FILE", trace.Path()}}});
}

// The same start as the failing cases, ended normally: the trace shows what
// the failing cases must not.
TEST(FatalStart, EndedNormallyRunsTheEndRoutinesInOrder) {
  TraceFile trace;
  Process process = StartFatal(L"end", trace);
  ASSERT_TRUE(process);
  auto code = process.WaitForExit();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(*code, 0u);
  ExpectOnceInOrder(trace, {"FreeGlobals", "end routine ran", "end live-blocks 0", "exit 0"});
}

struct FatalCase {
  const char* name;
  const wchar_t* argument;
  int code;
  const wchar_t* text;
  const char* failedCall;  // the checked call that the trace names, if one failed
};

void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

constexpr wchar_t kLoadFailed[] = L"运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n";

const FatalCase kFatalCases[] = {
    {"StartWindowNotDescribed", L"no-such-window", 0, kLoadFailed, nullptr},
    {"StartWindowNotCreated", L"create-fails", 0, kLoadFailed, "AddressableSurface"},
    {"ChildListedBeforeItsPanel", L"child-before-panel", 0,
     L"运行时出错!\r\n\r\n错误信息：载入启动窗口失败：窗口组件 2 的父组件 3 不在它之前\r\n", nullptr},
    {"IndexAboveCount", L"index-above", 1,
     L"运行时出错!\r\n\r\n错误代码：1\r\n\r\n错误信息：数组成员引用下标超出定义范围\r\n", nullptr},
    {"IndexBelowOne", L"index-below", 4,
     L"运行时出错!\r\n\r\n错误代码：4\r\n\r\n错误信息：数组成员引用下标必须大于等于1\r\n", nullptr},
    {"PropertyOfAnUndescribedWindow", L"property-undescribed", 0,
     L"运行时出错!\r\n\r\n错误信息：未载入欲访问窗口组件所在的窗口\r\n", nullptr},
    {"PropertyOfAWindowNotLoaded", L"property-not-loaded", 0,
     L"运行时出错!\r\n\r\n错误信息：指定窗口尚未载入\r\n", nullptr},
};

class FatalError : public ::testing::TestWithParam<FatalCase> {};

// A box without owner titled "错误", with the stop icon and the exact text;
// no window of the program shown; after OK, no end routine and exit code -1.
TEST_P(FatalError, ShowsTheStopBoxDropsTheEndRoutinesAndExitsWithMinusOne) {
  const FatalCase& c = GetParam();
  TraceFile trace;
  Process process = StartFatal(c.argument, trace);
  ASSERT_TRUE(process);
  auto box = WaitForMessageBox(process.Id());
  ASSERT_TRUE(box.has_value()) << "no message box; trace:\n" << trace.Text();
  EXPECT_EQ(box->title, L"错误");
  EXPECT_EQ(box->text, c.text);
  EXPECT_EQ(::GetWindow(box->box, GW_OWNER), nullptr);
  EXPECT_EQ(VisibleTopWindows(process.Id()), std::vector<HWND>{box->box});

  ASSERT_NE(box->icon, nullptr) << "the box shows no icon";
  RECT iconRect = WindowRect(box->icon);
  int w = iconRect.right - iconRect.left, h = iconRect.bottom - iconRect.top;
  Image stop = RenderSystemIcon(IDI_HAND, w, h);
  Image shown;
  bool isStop = WaitUntil([&] {
    shown = CaptureBoxIcon(*box);
    return shown.CountDifferent(stop, 16) < w * h / 50;
  }, Scaled(Millis(10000)));
  EXPECT_TRUE(isStop) << "see " << Utf8FromWide(SaveForPerson(shown, L"fatal_box_icon"));
  // The comparison tells icons apart: the information icon is not taken for it.
  EXPECT_GT(shown.CountDifferent(RenderSystemIcon(IDI_ASTERISK, w, h), 16), w * h / 10);

  ClickOk(*box);
  auto code = process.WaitForExit();
  ASSERT_TRUE(code.has_value()) << "the program did not end after OK";
  EXPECT_EQ(*code, 0xFFFFFFFFu);
  EXPECT_TRUE(trace.Contains("fatal " + std::to_string(c.code))) << trace.Text();
  EXPECT_EQ(trace.Count("FreeGlobals"), 0u) << trace.Text();
  EXPECT_EQ(trace.Count("end routine ran"), 0u) << trace.Text();
  EXPECT_TRUE(trace.Contains("exit -1")) << trace.Text();
  if (c.failedCall) {
    // "failed <call> at <folder>/<file>:<line>: error <code>", before the error box.
    std::vector<std::string> lines = trace.Lines();
    auto failed = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.rfind(std::string("failed ") + c.failedCall + "(", 0) == 0;
    });
    ASSERT_NE(failed, lines.end()) << trace.Text();
    // Nothing was tried after it: the first refusal stops the window.
    auto isFailure = [](const std::string& line) { return line.rfind("failed ", 0) == 0; };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), isFailure), 1) << trace.Text();
    EXPECT_NE(failed->find(" at kit/"), std::string::npos) << *failed;
    EXPECT_NE(failed->find(": error "), std::string::npos) << *failed;
    EXPECT_LT(failed - lines.begin(), std::find(lines.begin(), lines.end(), "fatal 0") - lines.begin()) << trace.Text();
  }
}

INSTANTIATE_TEST_SUITE_P(Runtime, FatalError, ::testing::ValuesIn(kFatalCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace driver
