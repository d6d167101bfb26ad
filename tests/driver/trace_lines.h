#pragma once
// The installer's trace lines about its controls, built from the controls'
// names and the kit's event numbers, never written out: a row moved in the
// window table then moves the tests' lines with it.
#include <string>

#include "kit/description.h"
#include "tests/driver/trace_file.h"
#include "ui/controls.h"

namespace driver {

// "event <control> <event>": the kit raised the event (kit::kClickEvent,
// kit::kReleaseEvent) on the control.
std::string EventLine(InstallerControl control, int event);
// The start of every event line of the control.
std::string EventLinePrefix(InstallerControl control);
// "shown <control> 1|0": the redraw pass showed or hid the control.
std::string ShownLine(InstallerControl control, bool shown);

// The background picture the start drew (1 to 3), 0 before it is traced.
int ShownBackground(const TraceFile& trace);

}  // namespace driver
