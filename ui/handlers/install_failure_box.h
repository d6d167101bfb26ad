#pragma once
#include "install/install_payload.h"
#include "ui/pages.h"

// Tells the person, in a box over the installer window, that the install did
// not complete and which files or folders could not be written, and why,
// ending with what the page left (first or folder) lets them do.
void ShowInstallFailureBox(const InstallReport& report, Page pageLeft);
