#pragma once
// Finding a process's top-level windows as a screen reader would: by title or class.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/driver/wait.h"

namespace driver {

// Visible top-level windows of the process, in Z order (top first).
std::vector<HWND> VisibleTopWindows(DWORD processId);
// Every top-level window of the process, visible or not.
std::vector<HWND> AllTopWindows(DWORD processId);

// A visible top-level window of the process with exactly this title, or null.
HWND FindTopWindow(DWORD processId, const std::wstring& title);
// Waits until such a window exists and is visible; null on timeout.
HWND WaitForTopWindow(DWORD processId, const std::wstring& title, Millis timeout = kDefaultTimeout);

std::wstring WindowText(HWND window);   // WM_GETTEXT, across processes
std::wstring WindowClass(HWND window);
RECT WindowRect(HWND window);           // screen coordinates
// A point in window coordinates (from the window's top-left corner) on the screen.
POINT ToScreen(HWND window, int x, int y);

}  // namespace driver
