// The sample product's companion module: a DLL with one export, which the
// tests call to show that the installed module loads.
#include <windows.h>

extern "C" __declspec(dllexport) int VxGnVersion() { return 27; }

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
