/*
 * Remembers whether OleInitialize succeeded, so EndOle uninitializes only then and only once.
 */
#include "runtime/ole.h"

#include <windows.h>
#include <ole2.h>

#include "runtime/check.h"

namespace {
bool g_oleStarted = false;
}

void StartOle() { g_oleStarted = VX_CHECK_HR(::OleInitialize(nullptr)); }

void EndOle() {
  if (g_oleStarted) ::OleUninitialize();
  g_oleStarted = false;
}
