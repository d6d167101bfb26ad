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

}  // namespace flow
