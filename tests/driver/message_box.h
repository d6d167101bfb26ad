#pragma once
// Reading and answering a process's message box (a #32770 dialog).
#include <windows.h>

#include <optional>
#include <string>

#include "tests/driver/screen.h"
#include "tests/driver/wait.h"

namespace driver {

struct MessageBoxView {
  HWND box = nullptr;
  std::wstring title;
  std::wstring text;  // the message's static control (id 0xFFFF), as the box holds it
  HWND icon = nullptr;  // the icon's static control, null when the box shows none
};

// Waits for a visible dialog of the process and reads it; nullopt on timeout.
std::optional<MessageBoxView> WaitForMessageBox(DWORD processId, Millis timeout = kDefaultTimeout);

// The icon as the box shows it on the screen.
Image CaptureBoxIcon(const MessageBoxView& view);
// A system icon (IDI_HAND, IDI_ASTERISK, ...) drawn as a message box draws it:
// on the dialog's face colour, at its natural size.
Image RenderSystemIcon(LPCWSTR iconId, int width, int height);

// Presses the box's OK button with a real mouse click.
void ClickOk(const MessageBoxView& view);

}  // namespace driver
