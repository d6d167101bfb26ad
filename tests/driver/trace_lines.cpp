/*
 * Formats the trace lines about installer controls from the control and event numbers, and finds
 * which background picture a trace reports.
 */
#include "tests/driver/trace_lines.h"

#include "payload/background_pictures.h"

namespace driver {

// The trailing space keeps control 4's prefix "event 4 " from also matching control 41's lines.
std::string EventLinePrefix(InstallerControl control) { return "event " + std::to_string(control) + " "; }

std::string EventLine(InstallerControl control, int event) { return EventLinePrefix(control) + std::to_string(event); }

std::string ShownLine(InstallerControl control, bool shown) {
  return "shown " + std::to_string(control) + (shown ? " 1" : " 0");
}

int ShownBackground(const TraceFile& trace) {
  // Returns the lowest k whose line is present, and 0 when none is.
  for (int k = 1; k <= kBackgroundPictureCount; ++k)
    if (trace.Contains("background " + std::to_string(k))) return k;
  return 0;
}

}  // namespace driver
