#pragma once
// A kit window: one layered system window on which every control is drawn.
#include <memory>

#include "kit/description.h"
#include "runtime/loaded_windows.h"

namespace kit {

// Creates the window hidden with all its controls; null when it cannot.
std::unique_ptr<LoadedWindow> CreateKitWindow(const WindowDescription& description);

}  // namespace kit
