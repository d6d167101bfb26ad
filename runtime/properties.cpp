/*
 * Passes property reads and writes to the live loaded window named by the reference. A window with
 * no template, or one that is not loaded, ends the program with the runtime's fatal error.
 */
#include "runtime/properties.h"

#include "runtime/fatal.h"
#include "runtime/loaded_windows_internal.h"

namespace {
LoadedWindow& WindowFor(ControlRef ref) {
  if (!FindWindowTemplate(ref.window)) RaiseRuntimeError(kErrorGeneral, "未载入欲访问窗口组件所在的窗口");
  LoadedWindow* window = FindLiveWindow(ref.window);
  if (!window) RaiseRuntimeError(kErrorGeneral, "指定窗口尚未载入");
  return *window;
}
}  // namespace

void WriteControlProperty(ControlRef ref, int number, const PropertyInput& value) {
  WindowFor(ref).WriteProperty(ref.control, number, value);
}

PropertyResult ReadControlProperty(ControlRef ref, int number) {
  return WindowFor(ref).ReadProperty(ref.control, number);
}
