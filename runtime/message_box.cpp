/*
 * Shows the box over the live loaded window with the given identity, or with no owner when none is
 * live.
 */
#include "runtime/message_box.h"

#include "runtime/loaded_windows_internal.h"
#include "runtime/text.h"

int ShowMessageBox(ControlRef owner, const char* text, const char* title, UINT flags) {
  LoadedWindow* window = FindLiveWindow(owner.window);
  HWND hwnd = window ? window->Handle() : nullptr;
  return ::MessageBoxW(hwnd, WideFromText(text).c_str(), WideFromText(title).c_str(), flags);
}
