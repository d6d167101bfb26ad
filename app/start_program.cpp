/*
 * Prepares the runtime and globals, registers the globals' release for the end, then shows the
 * installer window and runs the message loop.
 */
#include "app/start_program.h"

#include "runtime/end.h"
#include "runtime/startup.h"
#include "ui/controls.h"
#include "ui/globals.h"
#include "ui/window_description.h"

int StartProgram() {
  InitRuntime(kWindowTemplates, kWindowTemplateCount);
  InitGlobals();
  RegisterEndRoutine(FreeGlobals);
  LoadStartWindow(kInstallerWindow);
  RunMessageLoop();
  return 0;
}
