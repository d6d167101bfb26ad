#pragma once
// GDI+ for the kit: the headers in the order MinGW needs, and the session.
#include <windows.h>
#include <objidl.h>
#include <propidl.h>
#include <gdiplus.h>

#include <memory>

namespace kit {

// Starts GDI+ once; the runtime's end sequence shuts it down after the
// windows (and every GDI+ object they own) are gone. False when it cannot start.
bool StartGdiplus();

// A decoded PNG or JPEG as premultiplied 32-bit pixels, or null.
std::unique_ptr<Gdiplus::Bitmap> DecodePicture(const void* bytes, size_t size);
// A copy of picture stretched to exactly width by height, each axis on its
// own.
std::unique_ptr<Gdiplus::Bitmap> StretchPicture(Gdiplus::Bitmap& picture, int width, int height);
// Both at once, without a full-size copy in between; null when it cannot decode.
std::unique_ptr<Gdiplus::Bitmap> DecodeStretched(const void* bytes, size_t size, int width, int height);

}  // namespace kit
