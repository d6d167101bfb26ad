// A kit window in this process, worked with real input: the edit box's
// editing, a check box click, and the properties as handlers use them.
#include <gtest/gtest.h>

#include <cstring>

#include "kit/clipboard.h"
#include "kit/kit_window.h"
#include "kit/property_numbers.h"
#include "runtime/block.h"
#include "runtime/handle.h"
#include "runtime/memory.h"
#include "runtime/text.h"
#include "tests/driver/input.h"
#include "tests/driver/wait.h"
#include "tests/kit/kit_test_support.h"

namespace kit {
namespace {

// Ids count up from 1 in this order; each row below takes one, and the tests name controls by
// these ids when they read and write properties.
enum Id { kSkin = 1, kEdit, kCheck, kPanel, kInPanel, kLabel };
// The row handlers are lambdas without captures, so they report through these counters; each test
// that reads a counter zeroes it first.
int g_checkClicks = 0;
int g_panelButtonClicks = 0;
int g_labelReleases = 0;

// The label comes before the panel. The panel's button sits at 5,5 inside the panel at 10,90, so
// it spans 15..75 by 95..125 in the window. The point 30,110 therefore lies on both the button and
// the label at 20..120 by 100..120. The point 210,32 lies in the edit box, which spans 20..220 by
// 20..44.
const ControlDescription kRows[] = {
    Row(kSkin, Kind::WindowEx, {0, 0, 300, 200}),
    Row(kEdit, Kind::EditboxEx, {20, 20, 200, 24}).Caption("C:"),
    Row(kCheck, Kind::ChoiceboxEx, {20, 60, 120, 25}).Caption(" box").Ticked().On(OnClick([] { ++g_checkClicks; })),
    // Under the hidden panel's button.
    Row(kLabel, Kind::LabelEx, {20, 100, 100, 20}).Caption("label").On(OnRelease([](int, int) { ++g_labelReleases; })),
    Row(kPanel, Kind::ShapeframeEx, {10, 90, 140, 60}).Hidden(),
    Row(kInPanel, Kind::ButtonEx, {5, 5, 60, 30}).In(kPanel).Caption("ok").On(OnClick([] { ++g_panelButtonClicks; })),
};
// The row count comes from the array itself, so adding a row needs no count to be kept in step.
const WindowDescription kDescription{
    L"Vx kit window test", 300, 200, WindowPosition::Centred, kRows, sizeof kRows / sizeof kRows[0], nullptr};

// Counts every message that reaches a window procedure of this thread.
int g_messages = 0;
// Serves as both hook procedures in WritesCopyAndProcessNoMessages. It counts every call
// regardless of code and passes each one on, so any other hooks in the chain still run.
LRESULT CALLBACK CountSent(int code, WPARAM wp, LPARAM lp) {
  ++g_messages;
  return ::CallNextHookEx(nullptr, code, wp, lp);
}

// Each test gets a fresh window built from kDescription. SetUp fails the test when creation gives
// null, so the test bodies dereference window freely.
class KitWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CreateKitWindow(kDescription);
    ASSERT_NE(window, nullptr);
  }
  void ShowAndFocus() {
    window->Show();
    // Focus arrives through messages, hence the wait. 5,190 lies below every row, the lowest of
    // which ends at y 150.
    driver::Click(window->Handle(), 5, 190);  // the bare background: focus, nothing else
    ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == window->Handle(); }));
  }
  std::string EditText() {
    // An emptied box reads back as no text at all, and that is shown here as "<missing>" (see the
    // cut below).
    Owned<char> text = window->ReadProperty(kEdit, kEditboxText).TakeText();
    return text ? text.get() : "<missing>";
  }
  std::unique_ptr<LoadedWindow> window;
};

TEST_F(KitWindowTest, EditBoxTakesTypedTextAndClipboardKeys) {
  ShowAndFocus();
  HWND hwnd = window->Handle();
  driver::Click(hwnd, 210, 32);  // right of the text: the caret goes to its end
  // The box starts as "C:". After the typing it holds "C:\游戏 ab"; Return and Escape leave it
  // alone, Backspace drops the b, and the c gives "C:\游戏 ac".
  driver::TypeText(L"\\游戏 ab");
  driver::PressKey(VK_RETURN);
  driver::PressKey(VK_ESCAPE);
  driver::PressKey(VK_BACK);
  driver::TypeText(L"c");
  EXPECT_TRUE(PumpUntil([&] { return EditText() == "C:\\游戏 ac"; })) << EditText();
  EXPECT_TRUE(::IsWindowVisible(hwnd));  // Esc closes nothing

  // Home then Delete removes the C. Shift+End selects the rest and Ctrl+X cuts it, leaving the box
  // empty. Two pastes then give the cut text twice.
  driver::PressKey(VK_HOME);
  driver::PressKey(VK_DELETE);
  driver::PressChord({VK_SHIFT, VK_END});
  driver::PressChord({VK_CONTROL, 'X'});
  EXPECT_TRUE(PumpUntil([&] { return EditText() == "<missing>"; })) << EditText();
  driver::PressChord({VK_CONTROL, 'V'});
  driver::PressChord({VK_CONTROL, 'V'});
  EXPECT_TRUE(PumpUntil([&] { return EditText() == ":\\游戏 ac:\\游戏 ac"; })) << EditText();
  // Ctrl+A and Ctrl+C copy everything, the typed x replaces the selection, and the paste lands
  // after the x.
  driver::PressChord({VK_CONTROL, 'A'});
  driver::PressChord({VK_CONTROL, 'C'});
  driver::TypeText(L"x");
  driver::PressChord({VK_CONTROL, 'V'});
  EXPECT_TRUE(PumpUntil([&] { return EditText() == "x:\\游戏 ac:\\游戏 ac"; })) << EditText();
}

// A long paste is taken in at once, and the text reads back whole.
TEST_F(KitWindowTest, PasteOfTenThousandCharactersIsTakenWhole) {
  ShowAndFocus();
  std::wstring pasted;
  while (pasted.size() < 10000) pasted += L"安装Vantorix ";
  pasted.resize(10000);
  CopyToClipboard(window->Handle(), pasted);
  driver::Click(window->Handle(), 210, 32);
  driver::PressChord({VK_CONTROL, 'A'});
  driver::PressChord({VK_CONTROL, 'V'});
  driver::TypeText(L"!");
  // The property reads back as runtime text, so it is widened before comparing, and the failure
  // message gives its length in bytes.
  EXPECT_TRUE(PumpUntil([&] { return WideFromText(EditText().c_str()) == pasted + L"!"; }))
      << EditText().size() << " bytes";
}

TEST_F(KitWindowTest, KeysGoNowhereWithoutAFocusedEditBox) {
  ShowAndFocus();
  driver::Click(window->Handle(), 210, 32);
  // The typed "lost" must vanish. Clicking the box again puts the caret after "C:", so only the
  // "!" arrives.
  driver::Click(window->Handle(), 30, 110);  // the label takes the focus away from the edit box
  driver::TypeText(L"lost");
  driver::Click(window->Handle(), 210, 32);
  driver::TypeText(L"!");
  EXPECT_TRUE(PumpUntil([&] { return EditText() == "C:!"; })) << EditText();
}

TEST_F(KitWindowTest, CheckBoxClickTogglesAndRaisesItsClickButWritesRaiseNothing) {
  ShowAndFocus();
  g_checkClicks = 0;
  // The box starts Ticked, so this one click must clear it and raise exactly one click.
  driver::Click(window->Handle(), 30, 72);
  EXPECT_TRUE(PumpUntil([&] { return g_checkClicks == 1; }));
  EXPECT_EQ(window->ReadProperty(kCheck, kChoiceboxTicked).integer(), 0);
  window->WriteProperty(kCheck, kChoiceboxTicked, PropertyInput::Integer(1));
  window->WriteProperty(kCheck, kChoiceboxTicked, PropertyInput::Integer(0));
  // Writes raise no click, and a nonzero value such as 5 reads back as 1.
  window->WriteProperty(kCheck, kChoiceboxTicked, PropertyInput::Integer(5));
  Pump();
  EXPECT_EQ(g_checkClicks, 1);
  EXPECT_EQ(window->ReadProperty(kCheck, kChoiceboxTicked).integer(), 1);
}

// Clicks handed straight to the window procedure. A write waits for a pass,
// which comes with the timer or, at the latest, before the next press.
TEST_F(KitWindowTest, VisibilityWritesReachTheMouseAtThePass) {
  window->Show();
  HWND hwnd = window->Handle();
  // The procedure is called directly, bypassing the message queue, so each click is hit-tested by
  // the procedure itself.
  auto procedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC));
  auto click = [&] {
    ::CallWindowProcW(procedure, hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 110));
    ::CallWindowProcW(procedure, hwnd, WM_LBUTTONUP, 0, MAKELPARAM(30, 110));
  };
  g_panelButtonClicks = g_labelReleases = 0;
  click();
  EXPECT_EQ(g_labelReleases, 1);
  // The read gives 1 at once, and the next click already goes to the panel's button instead of the
  // label under it.
  window->WriteProperty(kPanel, kShapeframeVisible, PropertyInput::Integer(1));
  EXPECT_EQ(window->ReadProperty(kPanel, kShapeframeVisible).integer(), 1);
  click();
  EXPECT_EQ(g_panelButtonClicks, 1);
  EXPECT_EQ(g_labelReleases, 1);

  window->WriteProperty(kPanel, kShapeframeVisible, PropertyInput::Integer(0));
  // Hiding may reach the mouse only at a later pass, so the click is repeated while PumpUntil
  // pumps, until the label sees its release again.
  EXPECT_TRUE(PumpUntil([&] {
    click();
    return g_labelReleases > 1;
  }));
  EXPECT_EQ(g_panelButtonClicks, 1);  // hidden: it catches nothing
}

TEST_F(KitWindowTest, WritesCopyAndProcessNoMessages) {
  char text[] = "D:\\安装";
  Owned<ByteBlock> picture(MakeBlock("not a picture", 13));
  // Both hooks are on this thread: one counts sent messages, the other fetched ones. The window
  // has not been shown, so every write below is to a hidden window.
  UniqueHook sent(::SetWindowsHookExW(WH_CALLWNDPROC, CountSent, nullptr, ::GetCurrentThreadId()));
  UniqueHook fetched(::SetWindowsHookExW(WH_GETMESSAGE, CountSent, nullptr, ::GetCurrentThreadId()));
  ASSERT_TRUE(sent && fetched);
  g_messages = 0;
  window->WriteProperty(kEdit, kEditboxText, PropertyInput::Text(text));
  window->WriteProperty(kSkin, kWindowExPicture, PropertyInput::Block(picture.get()));
  window->WriteProperty(kPanel, kShapeframeVisible, PropertyInput::Integer(1));
  window->WriteProperty(kLabel, kLabelVisible, PropertyInput::Integer(0));
  window->WriteProperty(kInPanel, kButtonVisible, PropertyInput::Integer(0));
  window->WriteProperty(kCheck, kChoiceboxTicked, PropertyInput::Integer(0));
  window->WriteProperty(kWindowItself, kWindowPositionProperty, PropertyInput::Integer(9));
  // The count is taken before unhooking, so nothing after the writes is counted.
  int during = g_messages;
  sent.reset();
  fetched.reset();
  EXPECT_EQ(during, 0);

  // The source text and block are changed or freed after writing. The values read back stay
  // intact, which shows the writes took copies.
  text[0] = 'E';
  EXPECT_EQ(EditText(), "D:\\安装");
  Owned<ByteBlock> read = window->ReadProperty(kSkin, kWindowExPicture).TakeBlock();
  ASSERT_TRUE(read);
  EXPECT_NE(read.get(), picture.get());
  picture.reset();
  EXPECT_EQ(read->length, 13u);
  EXPECT_EQ(std::memcmp(read->Bytes(), "not a picture", 13), 0);
  // A value written while the window is hidden is kept, clamped to 0..3.
  EXPECT_EQ(window->ReadProperty(kWindowItself, kWindowPositionProperty).integer(), 3);
  // Integer(9) read back as 3, and -4 reads back as 0.
  window->WriteProperty(kWindowItself, kWindowPositionProperty, PropertyInput::Integer(-4));
  EXPECT_EQ(window->ReadProperty(kWindowItself, kWindowPositionProperty).integer(), 0);
  EXPECT_FALSE(::IsWindowVisible(window->Handle()));

  // Writing null text stores no text, and the read gives null rather than an empty string.
  window->WriteProperty(kEdit, kEditboxText, PropertyInput::Text(nullptr));
  EXPECT_EQ(window->ReadProperty(kEdit, kEditboxText).text(), nullptr);
  EXPECT_EQ(window->ReadProperty(kLabel, kLabelVisible).integer(), 0);
}

TEST_F(KitWindowTest, MinimizedFromThePositionPropertyAndBackUnchanged) {
  ShowAndFocus();
  HWND hwnd = window->Handle();
  RECT before;
  ::GetWindowRect(hwnd, &before);
  // 2 minimizes the window. After a restore, the window's rectangle and the edit box text must be
  // exactly as before.
  window->WriteProperty(kWindowItself, kWindowPositionProperty, PropertyInput::Integer(2));
  EXPECT_TRUE(::IsIconic(hwnd));
  ::ShowWindow(hwnd, SW_RESTORE);
  RECT after;
  ::GetWindowRect(hwnd, &after);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  EXPECT_EQ(EditText(), "C:");
}

}  // namespace
}  // namespace kit
