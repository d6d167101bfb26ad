// The process's entry: the runtime's application object runs the start routine.
#include <windows.h>

#include "app/start_program.h"
#include "runtime/startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunApplication(StartProgram); }
