#include "kit/gdiplus_check.h"

#ifdef VANTORIX_TRACE
#include <cstdio>

#include "runtime/check.h"

namespace kit {
namespace {

// In the order of GDI+'s Status values.
constexpr const char* kStatusNames[] = {
    "Ok", "GenericError", "InvalidParameter", "OutOfMemory", "ObjectBusy", "InsufficientBuffer", "NotImplemented",
    "Win32Error", "WrongState", "Aborted", "FileNotFound", "ValueOverflow", "AccessDenied", "UnknownImageFormat",
    "FontFamilyNotFound", "FontStyleNotFound", "NotTrueTypeFont", "UnsupportedGdiplusVersion", "GdiplusNotInitialized",
    "PropertyNotFound", "PropertyNotSupported", "ProfileNotFound"};

const char* StatusName(Gdiplus::Status status) {
  auto i = static_cast<unsigned>(status);
  return i < sizeof kStatusNames / sizeof kStatusNames[0] ? kStatusNames[i] : "unknown";
}

}  // namespace

bool CheckedStatus(Gdiplus::Status status, const char* call, const char* file, int line) {
  if (status == Gdiplus::Ok) return true;
  char outcome[64];
  std::snprintf(outcome, sizeof outcome, "status %d %s", static_cast<int>(status), StatusName(status));
  TraceFailedCall(call, file, line, outcome);
  return false;
}

}  // namespace kit
#endif
