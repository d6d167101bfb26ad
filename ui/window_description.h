#pragma once
// The window description: the installer window as the runtime loads it.
#include <cstddef>

#include "kit/description.h"
#include "runtime/loaded_windows.h"

extern const WindowTemplate kWindowTemplates[];
extern const size_t kWindowTemplateCount;

// The installer window and its 23 controls, as data for the kit.
extern const kit::WindowDescription kInstallerWindowDescription;
