#pragma once
// What the finish button does with the installed product. Roots are code
// page 936 texts; a missing root counts as empty. Results are not reported.

// A shell link "Vantorix" in the user's desktop folder, pointing at the
// program installed under root; none when that folder is unknown or code page
// 936 cannot name it.
void CreateDesktopShortcut(const char* root);
// Starts the program installed under root, in the installer's own folder.
void StartInstalledProgram(const char* root);
// Opens the product's website with the system's default handler.
void OpenProductWebsite();
