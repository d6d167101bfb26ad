#pragma once
// The kit's GDI+ session, one per process.

namespace kit {

// Starts GDI+ once; the runtime's end sequence shuts it down after the
// windows (and every GDI+ object they own) are gone. False when it cannot start.
bool StartGdiplus();

}  // namespace kit
