#pragma once
// Real input through SendInput, the way a person's mouse and keyboard arrive.
// Coordinates are window coordinates (from the window's top-left corner)
// unless the function says screen.
#include <windows.h>

#include <initializer_list>
#include <string>

namespace driver {

void MoveMouseOnScreen(int x, int y);
void MoveMouse(HWND window, int x, int y);
void PressLeft(HWND window, int x, int y);    // moves there, then presses
void ReleaseLeft(HWND window, int x, int y);  // moves there, then releases
void Click(HWND window, int x, int y);
void DoubleClick(HWND window, int x, int y);
// Presses at (x1, y1), moves in a few steps to (x2, y2), releases there.
void Drag(HWND window, int x1, int y1, int x2, int y2);
void RightClick(HWND window, int x, int y);

// Types the text as Unicode characters (KEYEVENTF_UNICODE); any character.
void TypeText(const std::wstring& text);
// Presses and releases one virtual key (VK_RETURN, VK_ESCAPE, VK_BACK, ...).
void PressKey(WORD virtualKey);
// Holds the keys down in order, then lets them go in reverse: {VK_CONTROL, 'A'}.
void PressChord(std::initializer_list<WORD> virtualKeys);

}  // namespace driver
