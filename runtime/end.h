#pragma once
// End routines and the end sequence. The end knows only what is registered
// here, so that everything else of the runtime may end the program.

using EndRoutine = void (*)();

// The sequence's first step, which destroys the windows; start-up sets it.
void SetWindowsEnd(EndRoutine destroyWindows);
// Appends routine unless it is already listed.
void RegisterEndRoutine(EndRoutine routine);
// Support libraries (the control kit), and the runtime's own services, are
// told of the end through these, unless already listed: the last registered
// first, so that what started first ends last.
void RegisterSupportLibraryEnd(EndRoutine onEnd);

// Destroys the windows, runs the end routines once in order of registration,
// tells the support libraries, then ends the process with `code`.
[[noreturn]] void EndProgram(int code);

// Steps 1 to 3 of the end sequence, without ending the process.
void RunEndSequence();
// A fatal error drops the end routines unrun.
void DropEndRoutines();
