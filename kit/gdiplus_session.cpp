#include "kit/gdiplus_session.h"

#include "kit/gdiplus_check.h"
#include "kit/gdiplus_headers.h"
#include "runtime/end.h"

namespace kit {
namespace {

ULONG_PTR g_token = 0;

void ShutdownGdiplus() {
  if (g_token) Gdiplus::GdiplusShutdown(g_token);
  g_token = 0;
}

}  // namespace

bool StartGdiplus() {
  if (g_token) return true;
  Gdiplus::GdiplusStartupInput input;
  if (!VX_CHECK_GDIPLUS(Gdiplus::GdiplusStartup(&g_token, &input, nullptr))) {
    g_token = 0;
    return false;
  }
  RegisterSupportLibraryEnd(ShutdownGdiplus);
  return true;
}

}  // namespace kit
