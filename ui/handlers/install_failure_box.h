#pragma once
#include "install/install_payload.h"

// The page that comes back after a failed install.
enum class PageLeft { First, Folder };

// Tells the person, in a box over the installer window, that the install did
// not complete and which files or folders could not be written, and why,
// ending with what the page they get back lets them do.
void ShowInstallFailureBox(const InstallReport& report, PageLeft pageLeft);
