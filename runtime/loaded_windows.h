#pragma once
// The loaded windows and the window templates they are made from: what the
// runtime knows of a window that a support library (the control kit) creates
// from the window description, and how it finds and reaches it.
#include <windows.h>

#include <memory>

#include "runtime/property_value.h"

class LoadedWindow {
 public:
  virtual ~LoadedWindow() = default;
  virtual HWND Handle() const = 0;
  virtual PropertyResult ReadProperty(int control, int number) = 0;
  virtual void WriteProperty(int control, int number, const PropertyInput& value) = 0;
  // Raised once, after all controls exist and before the first show.
  virtual void RaiseCreated() = 0;
  virtual void Show() = 0;
};

// One window of the window description: its identity and how it is built.
// `create` gives null when the window cannot be created.
struct WindowTemplate {
  int window;
  std::unique_ptr<LoadedWindow> (*create)();
};

// The kit calls this when a loaded window's system window has been destroyed;
// when none is left the runtime posts the quit message with code 0.
void NotifyWindowDestroyed(const LoadedWindow* window);
