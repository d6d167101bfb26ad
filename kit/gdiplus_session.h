#pragma once
// The kit's GDI+ session, one per process. The kit starts it as its first
// window is created: after OLE (the picture decoders may be COM objects), on
// the program's one thread (GDI+ on a worker thread crashed the 32-bit
// program run under emulation).

namespace kit {

// Starts GDI+ once; the runtime's end sequence shuts it down after the
// windows (and every GDI+ object they own) are gone. False when it cannot start.
bool StartGdiplus();

}  // namespace kit
