#pragma once
// The two globals: the only state that outlives an event handler.
#include "runtime/block_array.h"

// Every installed path begins with this text (code page 936). Holds no text,
// the program's constant "C:", or a copy that the global owns.
extern const char* InstallRoot;
// Copies of the three embedded background pictures, entries 1 to 3.
extern BlockArray1D* BackgroundPictures;

void InitGlobals();
void FreeGlobals();

// Releases what InstallRoot holds (constants are passed over), then stores `root`.
void SetInstallRoot(const char* root);
