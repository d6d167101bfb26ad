#include "runtime/end.h"
#include "runtime/properties.h"
#include "runtime/trace.h"
#include "ui/controls.h"
#include "ui/handlers/handlers.h"

namespace {
constexpr int kMinimized = 2;
}

void OnMinimizeClick() {
  VX_TRACE("handler OnMinimizeClick");
  WriteControlProperty(kInstallerWindowRef, kWindowPositionProperty, kMinimized);
}

void OnCloseClick() {
  VX_TRACE("handler OnCloseClick");
  EndProgram(0);
}
