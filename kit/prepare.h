#pragma once
// What a kit window's first frame needs that does not depend on the window.
#include "kit/description.h"

namespace kit {

// Called when the program starts: GDI+, the pictures that the window shows
// first and the default font face are made ready, each once.
void PrepareKitWindow(const WindowDescription& description);

}  // namespace kit
