#pragma once
// OLE, and with it COM, on the window thread: the shell's link object and its
// folder-browse dialog need no start of their own.

// Starts OLE on this thread.
void StartOle();
// Undoes StartOle, if OLE started; once.
void EndOle();
