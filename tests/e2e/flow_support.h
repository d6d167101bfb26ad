#pragma once
// Shared by the installer's end-to-end flow tests: the places a person clicks,
// clean targets before each test, and where an install leaves things.
#include <windows.h>

#include <string>

#include "tests/driver/driver.h"
#include "tests/e2e/installer_spots.h"

namespace flow {

// Removes what earlier runs left: the product folders, the shortcut, running
// copies of the installed program.
void CleanInstallTargets();

std::wstring ShortcutPath();   // the desktop's Vantorix.lnk
std::wstring InstallerFolder();  // where the traced installer lives

bool AnyProductFileUnder(const std::wstring& root);

// A read-only file where the quick install writes its VxGn.cfg: that install
// fails on this file alone and must leave it as it was.
constexpr wchar_t kConfigInTheWay[] = L"C:\\Vantorix\\VxGn.cfg";
constexpr char kConfigInTheWayHolds[] = "old";
// False when it could not be put there.
bool PutReadOnlyConfigInTheWay();

}  // namespace flow
