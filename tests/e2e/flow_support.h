#pragma once
// Shared by the installer's end-to-end flow tests: the places a person clicks,
// clean targets before each test, and reading back what an install left.
#include <windows.h>

#include <string>

#include "tests/driver/driver.h"

namespace flow {

// Window coordinates: the middle of each control as the window shows it.
struct Spot {
  int x, y;
};
constexpr Spot kQuickInstall{285, 315};
constexpr Spot kCustomInstall{507, 342};
constexpr Spot kEditBox{308, 164};
constexpr Spot kBrowse{538, 165};
constexpr Spot kNext{511, 344};
constexpr Spot kFinish{512, 344};
constexpr Spot kShortcutBox{55, 255};
constexpr Spot kStartBox{55, 285};
constexpr Spot kWebsiteBox{55, 315};
constexpr Spot kMinimize{514, 24};
constexpr Spot kClose{547, 24};

// Control identities as the trace names them.
constexpr int k选择目录 = 11;
constexpr int k安装完成 = 17;

inline void Click(HWND window, Spot spot) { driver::Click(window, spot.x, spot.y); }

// Removes what earlier runs left: the product folders, the shortcut, running
// copies of the installed program.
void CleanInstallTargets();
void DeleteTree(const std::wstring& path);
// Ends the installed program wherever these tests installed it.
void KillInstalledPrograms();

std::wstring DesktopFolder();  // with no trailing backslash
std::wstring ShortcutPath();   // the desktop's Vantorix.lnk
std::wstring InstallerFolder();  // where the traced installer lives

// True when every folder of the tree exists under root + "\Vantorix", the
// four empty ones are empty, and the 29 files equal the embedded blocks;
// otherwise false with what differs in `why`.
bool TreeMatchesPayload(const std::wstring& root, std::string* why);
bool AnyProductFileUnder(const std::wstring& root);

// Waits until the kit's redraw pass has shown or hidden the control.
bool WaitShown(const driver::TraceFile& trace, int control, bool shown);

}  // namespace flow
