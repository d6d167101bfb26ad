/*
 * Minimize writes the installer window's position as minimized; close ends the program with exit
 * code 0.
 */
#include "runtime/end.h"
#include "runtime/properties.h"
#include "runtime/trace.h"
#include "ui/controls.h"
#include "ui/handlers/handlers.h"

void OnMinimizeClick() {
  VX_TRACE("handler OnMinimizeClick");
  WriteWindowPosition(kInstallerWindowRef, WindowPosition::Minimized);
}

void OnCloseClick() {
  VX_TRACE("handler OnCloseClick");
  EndProgram(0);
}
