#pragma once
// Unicode text on the system clipboard.
#include <windows.h>

#include <string>

namespace kit {
void CopyToClipboard(HWND owner, const std::wstring& text);
std::wstring PasteFromClipboard(HWND owner);
}  // namespace kit
