#pragma once
// The window description: the installer window as the runtime loads it.
#include <cstddef>

#include "runtime/window_registry.h"

extern const WindowTemplate kWindowTemplates[];
extern const size_t kWindowTemplateCount;
