// The installer as a person uses it: quick and custom install, the folder
// dialog, the finishing actions, and the faults that must not reach them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/driver/driver.h"
#include "tests/e2e/flow_support.h"
#include "ui/pages.h"

namespace {

using namespace driver;
using namespace flow;

// How the folder dialog is answered; None: it is not opened.
enum class Answer { None, FirstFolderOfC, DriveC, Cancel };

class InstallFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    CleanInstallTargets();
    window_ = run_.WaitForWindow();
    ASSERT_NE(window_, nullptr) << "the installer window did not appear";
  }
  void TearDown() override { CleanInstallTargets(); }

  // Every way out ends with exit code 0, the end routine once and every
  // owned text and block released.
  void ExpectCleanEnd() {
    auto code = run_.Proc().WaitForExit();
    ASSERT_TRUE(code.has_value()) << "the installer did not end";
    EXPECT_EQ(*code, 0u);
    EXPECT_EQ(run_.Trace().Count("FreeGlobals"), 1u) << run_.Trace().Text();
    EXPECT_TRUE(run_.Trace().Contains("end live-blocks 0")) << run_.Trace().Text();
  }

  void ExpectTreeUnder(const std::wstring& root) { EXPECT_EQ(DifferenceFromPayload(root), ""); }

  // No link, no program start, no website.
  void ExpectNoFinishingAction() {
    EXPECT_FALSE(FileExists(ShortcutPath()));
    EXPECT_FALSE(FileExists(L"C:\\Vantorix\\VxBox.started"));
    EXPECT_FALSE(run_.Trace().Contains("open-website")) << run_.Trace().Text();
    EXPECT_FALSE(FileExists(OpenedLogPath()));
  }

  void WaitForPage(InstallerControl panel) {
    ASSERT_TRUE(run_.Trace().WaitForLine(ShownLine(panel, true))) << run_.Trace().Text();
  }

  void OpenFolderPage() {
    Click(window_, kCustomInstall);
    WaitForPage(选择目录);
  }

  void InstallQuickly() {
    Click(window_, kQuickInstall);
    WaitForPage(安装完成);
  }

  // Replaces the edit box's text by typing, as a person would.
  void TypeFolder(const std::wstring& folder) {
    Click(window_, kEditBox);
    PressChord({VK_CONTROL, 'A'});
    if (folder.empty())
      PressKey(VK_BACK);
    else
      TypeText(folder);
  }

  HWND WaitForBrowseDialog() {
    HWND dialog = nullptr;
    WaitUntil([&] {
      for (HWND w : VisibleTopWindows(run_.Proc().Id()))
        if (WindowClass(w) == L"#32770" && ::FindWindowExW(w, nullptr, L"SysTreeView32", nullptr)) dialog = w;
      return dialog != nullptr;
    });
    return dialog;
  }

  void PressDialogButton(HWND dialog, const wchar_t* caption) {
    HWND button = ::FindWindowExW(dialog, nullptr, L"Button", caption);
    ASSERT_NE(button, nullptr) << Utf8FromWide(caption);
    RECT r = WindowRect(button);
    driver::Click(button, (r.right - r.left) / 2, (r.bottom - r.top) / 2);
  }

  // In the folder dialog: My Computer, its first drive (C:) and, when asked,
  // that drive's first folder ("!Vx Chosen" sorts first), then OK.
  void ChooseInDialog(HWND dialog, bool folderBelowDrive) {
    HWND tree = ::FindWindowExW(dialog, nullptr, L"SysTreeView32", nullptr);
    ASSERT_NE(tree, nullptr);
    driver::Click(tree, 60, 10);  // the Desktop row: the tree takes the keyboard
    TypeText(L"My");
    PressKey(VK_RIGHT);
    PressKey(VK_DOWN);
    if (folderBelowDrive) {
      PressKey(VK_RIGHT);
      PressKey(VK_DOWN);
    }
    PressDialogButton(dialog, L"OK");
  }

  // Opens the folder dialog with the browse button and answers it; the
  // installer window must be disabled meanwhile and enabled again after.
  void Browse(Answer answer) {
    Click(window_, kBrowse);
    HWND dialog = WaitForBrowseDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(::IsWindowEnabled(window_)) << "the installer takes input while the dialog is open";
    if (answer == Answer::Cancel)
      PressDialogButton(dialog, L"Cancel");
    else
      ChooseInDialog(dialog, answer == Answer::FirstFolderOfC);
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(dialog) || !::IsWindowVisible(dialog); }));
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowEnabled(window_) && ::GetForegroundWindow() == window_; }));
  }

  // Leaves the link and the program start ticked.
  void FinishWithoutTheWebsite() {
    Click(window_, kWebsiteBox);
    ASSERT_TRUE(run_.Trace().WaitForLine(EventLine(选择框EX3, kit::kClickEvent))) << run_.Trace().Text();
    Click(window_, kFinish);
    ExpectCleanEnd();
  }

  InstallerRun run_;
  HWND window_ = nullptr;
};

// The system's words for an error, as the failure box gives them.
std::wstring SystemReason(DWORD error) {
  wchar_t text[512] = {};
  DWORD n = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text, 512,
                             nullptr);
  while (n && (text[n - 1] == L'\r' || text[n - 1] == L'\n' || text[n - 1] == L' ')) text[--n] = L'\0';
  return text;
}

// What the window shows once it has stopped changing (a blinking caret aside).
Image StableCapture(HWND window) {
  Image last = CaptureWindow(window);
  Image now;
  WaitUntil([&] {
    now = CaptureWindow(window);
    bool settled = now.CountDifferent(last, 8) < 50;
    last = now;
    return settled;
  });
  return now;
}

// The link and the program start ticked at the finish: the desktop link
// points at the program installed under root, and the program was started by
// its full path, with no arguments, in the installer's own folder.
void ExpectLinkedAndStarted(const std::wstring& root) {
  const std::wstring program = root + L"\\Vantorix\\VxBox.exe";
  std::optional<Shortcut> link = ReadShortcut(ShortcutPath());
  EXPECT_EQ(link ? link->target : L"(no link)", program);
  // The program's own record of its start: command line, current folder.
  std::wstring record = root + L"\\Vantorix\\VxBox.started";
  WaitUntil([&] { return FileExists(record); });
  EXPECT_EQ(ReadWholeFile(record), "\"" + Utf8FromWide(program) + "\"\r\n" + Utf8FromWide(InstallerFolder()) + "\r\n");
}

TEST_F(InstallFlow, QuickInstallThenFinishWithEveryBoxTicked) {
  InstallQuickly();
  ExpectTreeUnder(L"C:");
  Click(window_, kFinish);
  ExpectCleanEnd();

  ExpectLinkedAndStarted(L"C:");
  std::optional<Shortcut> link = ReadShortcut(ShortcutPath());
  ASSERT_TRUE(link.has_value());
  EXPECT_EQ(link->show, SW_SHOW);
  EXPECT_EQ(link->arguments, L"");
  EXPECT_EQ(link->description, L"");
  EXPECT_EQ(link->folder, L"");
  TraceFile opened(OpenedLogPath());
  EXPECT_TRUE(opened.WaitForLine("http://www.vantorix.com/")) << opened.Text();
}

TEST_F(InstallFlow, FinishWithEveryBoxUntickedOnlyEnds) {
  InstallQuickly();
  for (Spot box : {kShortcutBox, kStartBox, kWebsiteBox}) Click(window_, box);
  // A check box raises its click event after it has toggled.
  ASSERT_TRUE(run_.Trace().WaitForLine(EventLine(选择框EX3, kit::kClickEvent))) << run_.Trace().Text();
  Click(window_, kFinish);
  ExpectCleanEnd();
  ExpectNoFinishingAction();
}

// A custom install: a folder made first, then what the person types in the
// edit box and how they answer the folder dialog, then the next button.
struct CustomCase {
  const char* name;
  const wchar_t* madeFirst;  // null: nothing
  const wchar_t* typed;      // null: the edit box keeps its "C:"
  Answer answer;
  const wchar_t* root;  // where the tree, the link and the program start go
};

const CustomCase kCustomCases[] = {
    // The dialog's first folder of C: ("!Vx Chosen" sorts first).
    {"ChosenInTheDialog", L"C:\\!Vx Chosen", nullptr, Answer::FirstFolderOfC, L"C:\\!Vx Chosen"},
    // The dialog gives "C:\"; joined with "\Vantorix" it must not double the backslash.
    {"DriveRootChosenInTheDialog", nullptr, nullptr, Answer::DriveC, L"C:"},
    // A cancelled dialog keeps the folder that was typed.
    {"TypedThenDialogCancelled", L"C:\\VxTyped", L"C:\\VxTyped", Answer::Cancel, L"C:\\VxTyped"},
    // Typed as a person might: spaces around it, forward slashes, a "." and a
    // trailing backslash, in folders that do not exist yet: they are made.
    {"TypedLooselyMadeFull", nullptr, L"  C:/VxTyped/New\\.\\Deeper\\ ", Answer::None, L"C:\\VxTyped\\New\\Deeper"},
    // Run in the locale of a Chinese Windows (see CMakeLists.txt).
    {"TypedInChinese", nullptr, L"C:\\VxTyped\\游戏\\测试目录", Answer::None, L"C:\\VxTyped\\游戏\\测试目录"},
};

class CustomInstall : public InstallFlow, public ::testing::WithParamInterface<CustomCase> {};

// The tree, the link and the program start all name the folder in its full
// form, and nothing goes to the quick install's place.
TEST_P(CustomInstall, EverythingGoesUnderTheFolderAndNamesIt) {
  const CustomCase& c = GetParam();
  if (c.madeFirst) {
    ASSERT_TRUE(::CreateDirectoryW(c.madeFirst, nullptr));
  }
  OpenFolderPage();
  if (c.typed) TypeFolder(c.typed);
  if (c.answer != Answer::None) Browse(c.answer);
  Click(window_, kNext);
  WaitForPage(安装完成);
  ExpectTreeUnder(c.root);
  if (std::wstring(c.root) != L"C:") {
    EXPECT_FALSE(AnyProductFileUnder(L"C:"));
  }
  FinishWithoutTheWebsite();
  ExpectLinkedAndStarted(c.root);
}

INSTANTIATE_TEST_SUITE_P(EachWay, CustomInstall, ::testing::ValuesIn(kCustomCases),
                         [](const ::testing::TestParamInfo<CustomCase>& c) { return std::string(c.param.name); });

// What cannot be a folder is refused with what is wrong and an example; the
// page stays and nothing is written, not even the folders on the way.
TEST_F(InstallFlow, ATypedFolderThatCannotBeOneIsRefusedAndThePageStays) {
  struct Case {
    std::wstring typed;
    const wchar_t* says;
  };
  const Case cases[] = {
      {L"Games", L"完整路径"},
      {L"C:\\VxTyped\\CON", L"设备名"},
      {L"C:\\VxTyped\\a|b", L"不允许的字符"},
      {L"C:\\VxTyped\\\xD83C\xDFAE", L"无法用于文件夹名"},
      // Not taken for "Chateau", the folder of another name.
      {L"C:\\VxTyped\\Ch\xE2teau", L"带重音符号的字母"},
      {L"C:\\VxTyped\\" + std::wstring(220, L'a'), L"260"},
  };
  const std::vector<std::wstring> topOfC = FolderEntries(L"C:\\");
  OpenFolderPage();
  for (const Case& c : cases) {
    TypeFolder(c.typed);
    Click(window_, kNext);
    auto box = WaitForMessageBox(run_.Proc().Id());
    ASSERT_TRUE(box.has_value()) << Utf8FromWide(c.says);
    EXPECT_NE(box->text.find(c.says), std::wstring::npos) << Utf8FromWide(box->text);
    EXPECT_NE(box->text.find(L"D:\\Games"), std::wstring::npos) << Utf8FromWide(box->text);
    EXPECT_EQ(::GetWindow(box->box, GW_OWNER), window_);
    ClickOk(*box);
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box->box); }));
  }
  EXPECT_FALSE(run_.Trace().Contains(ShownLine(选择目录, false))) << run_.Trace().Text();
  EXPECT_FALSE(FileExists(InstallerFolder() + L"\\Games"));
  EXPECT_FALSE(FileExists(L"C:\\VxTyped"));
  EXPECT_EQ(FolderEntries(L"C:\\"), topOfC);
  Click(window_, kClose);
  ExpectCleanEnd();
}

// A file stands where a folder of a long typed path must go: one message
// names that folder, shortened in the middle so that the box fits the work
// area, with the system's reason; the page comes back and nothing is written.
TEST_F(InstallFlow, AFolderThatCannotBeMadeIsOneMessageThatFitsTheScreen) {
  std::wstring blocked = L"C:\\VxTyped";
  ASSERT_TRUE(::CreateDirectoryW(blocked.c_str(), nullptr));
  for (int i = 0; i < 7; ++i) {
    blocked += L"\\folder-with-a-long-name-" + std::to_wstring(i);
    ASSERT_TRUE(::CreateDirectoryW(blocked.c_str(), nullptr));
  }
  blocked += L"\\blocked";
  ASSERT_TRUE(WriteWholeFile(blocked, ""));

  OpenFolderPage();
  TypeFolder(blocked + L"\\Games");
  Click(window_, kNext);
  auto box = WaitForMessageBox(run_.Proc().Id());
  ASSERT_TRUE(box.has_value());
  RECT work{};
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  RECT shown = WindowRect(box->box);
  EXPECT_TRUE(shown.left >= work.left && shown.right <= work.right && shown.top >= work.top &&
              shown.bottom <= work.bottom)
      << shown.left << "," << shown.top << " " << shown.right << "," << shown.bottom << " in " << work.right << "x"
      << work.bottom;
  const std::wstring& text = box->text;
  EXPECT_NE(text.find(L"C:\\VxTyped\\"), std::wstring::npos) << Utf8FromWide(text);
  EXPECT_NE(text.find(L"...\\blocked\r\n"), std::wstring::npos) << Utf8FromWide(text);
  EXPECT_NE(text.find(SystemReason(ERROR_ALREADY_EXISTS)), std::wstring::npos) << Utf8FromWide(text);
  EXPECT_EQ(text.find(L"\r\n    "), text.rfind(L"\r\n    ")) << "more than one row: " << Utf8FromWide(text);
  ClickOk(*box);
  WaitForPage(选择目录);
  EXPECT_FALSE(run_.Trace().Contains(ShownLine(安装完成, true))) << run_.Trace().Text();
  EXPECT_FALSE(AnyProductFileUnder(blocked));
  Click(window_, kClose);
  ExpectCleanEnd();
}

TEST_F(InstallFlow, AnEmptyFolderBoxAsksForAFolderAndKeepsThePage) {
  OpenFolderPage();
  TypeFolder(L"");
  Click(window_, kNext);
  auto box = WaitForMessageBox(run_.Proc().Id());
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text, L"请选择一个目录安装Vantorix");
  EXPECT_EQ(::GetWindow(box->box, GW_OWNER), window_);
  ClickOk(*box);
  // The page stays: typing a folder now installs there.
  ASSERT_TRUE(::CreateDirectoryW(L"C:\\VxTyped", nullptr));
  TypeFolder(L"C:\\VxTyped");
  Click(window_, kNext);
  WaitForPage(安装完成);
  EXPECT_EQ(run_.Trace().Count(ShownLine(选择目录, false)), 1u) << run_.Trace().Text();
  ExpectTreeUnder(L"C:\\VxTyped");
  Click(window_, kClose);
  ExpectCleanEnd();
}

TEST_F(InstallFlow, AFailedInstallIsReportedAndThePageThatWasLeftComesBack) {
  ASSERT_TRUE(PutReadOnlyConfigInTheWay());
  Click(window_, kQuickInstall);
  auto box = WaitForMessageBox(run_.Proc().Id());
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(::GetWindow(box->box, GW_OWNER), window_);
  EXPECT_NE(box->icon, nullptr);
  EXPECT_NE(box->text.find(kConfigInTheWay), std::wstring::npos) << Utf8FromWide(box->text);
  // The first page comes back: it has no folder to choose.
  EXPECT_EQ(box->text.find(L"选择其他目录"), std::wstring::npos) << Utf8FromWide(box->text);
  ClickOk(*box);
  // The first page never went away: its custom-install label still answers.
  Click(window_, kCustomInstall);
  WaitForPage(选择目录);
  std::vector<std::string> lines = run_.Trace().Lines();
  auto custom = std::find(lines.begin(), lines.end(), "handler OnCustomInstallClick");
  EXPECT_EQ(std::find(lines.begin(), custom, ShownLine(按钮_快速安装, false)), custom) << run_.Trace().Text();
  EXPECT_FALSE(run_.Trace().Contains(ShownLine(安装完成, true))) << run_.Trace().Text();
  EXPECT_EQ(ReadWholeFile(kConfigInTheWay), kConfigInTheWayHolds);
  Click(window_, kClose);
  ExpectCleanEnd();
}

TEST_F(InstallFlow, ADoubleClickOnQuickInstallInstallsOnce) {
  DoubleClick(window_, kQuickInstall.x, kQuickInstall.y);
  WaitForPage(安装完成);
  Click(window_, kClose);
  ExpectCleanEnd();
  EXPECT_EQ(run_.Trace().Count("handler OnQuickInstallClick"), 1u) << run_.Trace().Text();
}

class CloseButton : public InstallFlow, public ::testing::WithParamInterface<Page> {};

// The close button ends on every page; before the complete page nothing is
// written, and on it the tree stays and no finishing action runs.
TEST_P(CloseButton, EndsAndRunsNoFinishingAction) {
  if (GetParam() == Page::Folder) OpenFolderPage();
  if (GetParam() == Page::Complete) InstallQuickly();
  Click(window_, kClose);
  ExpectCleanEnd();
  if (GetParam() == Page::Complete)
    ExpectTreeUnder(L"C:");
  else
    EXPECT_FALSE(AnyProductFileUnder(L"C:"));
  ExpectNoFinishingAction();
}

std::string PageName(const ::testing::TestParamInfo<Page>& page) {
  const char* const names[] = {"First", "Folder", "Complete"};
  return names[static_cast<int>(page.param)];
}

INSTANTIATE_TEST_SUITE_P(OnEachPage, CloseButton, ::testing::Values(Page::First, Page::Folder, Page::Complete),
                         PageName);

TEST_F(InstallFlow, MinimizeThenRestoreBringsBackTheSamePage) {
  InstallQuickly();
  Click(window_, kStartBox);
  ASSERT_TRUE(run_.Trace().WaitForLine(EventLine(选择框EX2, kit::kClickEvent))) << run_.Trace().Text();
  MoveMouse(window_, 4, 200);  // off every control: nothing shows hovered
  Image before = StableCapture(window_);
  Click(window_, kMinimize);
  ASSERT_TRUE(WaitUntil([&] { return ::IsIconic(window_) != FALSE; }));
  // What the taskbar button does.
  ::PostMessageW(window_, WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_TRUE(WaitUntil([&] { return !::IsIconic(window_); }));
  MoveMouse(window_, 4, 200);
  Image after;
  EXPECT_TRUE(WaitUntil([&] {
    after = CaptureWindow(window_);
    return after.Width() == before.Width() && after.Height() == before.Height() &&
           after.CountDifferent(before, 8) == 0;
  })) << Utf8FromWide(SaveForPerson(before, L"before-minimize")) << " "
       << Utf8FromWide(SaveForPerson(after, L"restored")) << " differ: " << after.CountDifferent(before, 8);
  Click(window_, kClose);
  ExpectCleanEnd();
}

}  // namespace
