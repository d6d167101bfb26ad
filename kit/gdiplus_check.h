#pragma once
// Checks of GDI+ calls whose failure matters, like runtime/check.h's for
// system calls: in the traced build a call that gives anything but Ok names
// itself and its status in the trace, "failed <call> at <file>:<line>:
// status <number> <name>". Each is true when the call gave Ok.
#include "kit/gdiplus_headers.h"

#ifdef VANTORIX_TRACE
namespace kit {
bool CheckedStatus(Gdiplus::Status status, const char* call, const char* file, int line);
}  // namespace kit
#define VX_CHECK_GDIPLUS(call) ::kit::CheckedStatus((call), #call, __FILE__, __LINE__)
#else
#define VX_CHECK_GDIPLUS(call) ((call) == Gdiplus::Ok)
#endif
