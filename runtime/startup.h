#pragma once
// Start-up services of the runtime.
#include <cstddef>

#include "runtime/loaded_windows.h"

// OLE on this thread, the current folder made the program's own folder, the
// window description taken in, the runtime's own steps of the end sequence
// registered. An empty description is fatal.
void InitRuntime(const WindowTemplate* templates, size_t count);
// Creates the window, raises its created event, shows it. Fatal when the
// description holds no such window or it cannot be created.
void LoadStartWindow(int window);
// Dispatches messages until no loaded window is alive.
void RunMessageLoop();

// The application object: calls the start routine, then runs the end
// sequence and gives the exit code of the last quit message.
int RunApplication(int (*startProgram)());
