#pragma once
// The runtime's own view of the window description and the loaded windows.
#include <vector>

#include "runtime/loaded_windows.h"

void SetWindowTemplates(const WindowTemplate* templates, size_t count);
const WindowTemplate* FindWindowTemplate(int window);
LoadedWindow* AddLoadedWindow(int id, std::unique_ptr<LoadedWindow> window);
LoadedWindow* FindLiveWindow(int window);
bool AnyWindowAlive();
// The system windows of every loaded window that is still alive, in load order.
std::vector<HWND> LiveWindowHandles();
// Destroys every loaded window that is still alive (end sequence, step 1).
void DestroyLoadedWindows();
