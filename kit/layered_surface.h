#pragma once
// The kit window's drawing surface: a top-down 32-bit DIB that GDI+ draws
// into directly, shown with per-pixel alpha as the layered window's pixels.
#include <memory>

#include "kit/description.h"
#include "kit/gdiplus_headers.h"
#include "runtime/handle.h"

namespace kit {

class LayeredSurface {
 public:
  // False when the size cannot be drawn, or the DIB, its DC or the canvas
  // over it cannot be made.
  bool Create(int width, int height);
  Gdiplus::Bitmap* canvas() const { return canvas_.get(); }
  // Shows the surface as the window's every pixel; only those inside `area`
  // need to have changed since the last time.
  void Present(HWND window, const Rect& area) const;

 private:
  int width_ = 0, height_ = 0;
  // Members go in reverse order: the GDI+ canvas before the DIB it points
  // into, and the DIB leaves the DC (selection_) before either is deleted.
  UniqueBitmap dib_;
  UniqueMemoryDc dc_;
  SelectedObject selection_;
  std::unique_ptr<Gdiplus::Bitmap> canvas_;
};

}  // namespace kit
