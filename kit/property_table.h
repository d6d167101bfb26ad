#pragma once
// Property access of a kit window: one table keyed by kind and property number.
#include "kit/edit_box.h"
#include "kit/scene.h"
#include "runtime/properties.h"

namespace kit {

// What the table reaches of a window.
class PropertyHost {
 public:
  virtual Scene& scene() = 0;
  virtual EditBox& edit(SceneIndex index) = 0;
  virtual const ByteBlock* picture() const = 0;  // the window-skin control's, as written
  virtual void SetPicture(const ByteBlock* block) = 0;
  virtual WindowPosition position() const = 0;
  virtual void SetPosition(WindowPosition position) = 0;

 protected:
  ~PropertyHost() = default;
};

// `control` is a control's identity or kWindowItself. A property that the
// window or the control's kind does not have, or a control the window does
// not have, reads as the integer 0.
PropertyResult ReadKitProperty(PropertyHost& host, int control, int number);
// True when a control's state changed and waits for the redraw pass; a
// property the window or the kind does not have is left alone.
bool WriteKitProperty(PropertyHost& host, int control, int number, const PropertyInput& value);

}  // namespace kit
