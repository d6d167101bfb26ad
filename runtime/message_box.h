#pragma once
// A message box owned by a loaded window (so it is modal over it).
#include <windows.h>

#include "runtime/properties.h"

// Shows text under title; `flags` are MessageBox's (icon, buttons). Returns its answer.
int ShowMessageBox(ControlRef owner, const char* text, const char* title, UINT flags);
