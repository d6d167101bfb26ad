#pragma once
#include "install/install_payload.h"

// Tells the person, in a box over the installer window, that the install did
// not complete and which files or folders could not be written, and why.
void ShowInstallFailureBox(const InstallReport& report);
