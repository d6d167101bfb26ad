#pragma once
// GDI+ as MinGW-w64 declares it: its header compiles only after these, in
// this order.
#include <windows.h>
#include <objidl.h>
#include <propidl.h>
#include <gdiplus.h>
