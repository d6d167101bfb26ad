#pragma once
// The kit's GDI+ session, one per process. The kit starts it as its first
// window is created, after OLE: the picture decoders may be COM objects.
// GDI+ is started and used on the program's one thread only: under
// emulation, the 32-bit program does not survive GDI+ on another thread.

namespace kit {

// Starts GDI+ once; the runtime's end sequence shuts it down after the
// windows (and every GDI+ object they own) are gone. False when it cannot start.
bool StartGdiplus();

}  // namespace kit
