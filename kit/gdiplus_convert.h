#pragma once
// The kit's colours and rectangles as GDI+ takes them.
#include "kit/description.h"
#include "kit/gdiplus_headers.h"

namespace kit {

inline Gdiplus::Color ToColor(Argb colour) { return Gdiplus::Color(static_cast<Gdiplus::ARGB>(colour)); }
inline Gdiplus::Rect ToGdi(const Rect& r) { return Gdiplus::Rect(r.left, r.top, r.width, r.height); }

}  // namespace kit
