#pragma once
// The runtime's shell commands. Texts in and out are code page 936; results
// are new texts owned by the caller, or the missing text.

constexpr int kDesktopFolder = 3;  // GetSpecialFolder's number for the user's desktop files

// The folder's path with a backslash at its end, or missing when unknown or
// when code page 936 cannot hold it.
char* GetSpecialFolder(int folder);

// Saves a shell link at linkPath + ".lnk" pointing at target, shown with
// SW_SHOW. True when the link was saved.
bool CreateShortcut(const char* linkPath, const char* target);

// Starts program (the whole text names it, spaces included) with no
// arguments, in the current folder. Without wait, waits at most a second for
// it to become ready for input; with wait, until it ends. True when started.
bool RunProgram(const char* program, bool wait);

// Asks the shell to open address with the system's default handler.
void OpenWebAddress(const char* address);

// The system's folder-browse dialog, modal over the program's windows.
// The chosen item's file-system path, or missing (cancelled, or no path); a
// character that code page 936 cannot hold is kNotInCodePage there.
char* BrowseForFolder(const char* prompt);
