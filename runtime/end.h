#pragma once
// End routines and the end sequence.

using EndRoutine = void (*)();

// Appends routine unless it is already listed.
void RegisterEndRoutine(EndRoutine routine);
// Support libraries (the control kit) are told of the end through these.
void RegisterSupportLibraryEnd(EndRoutine onEnd);

// Destroys the windows, runs the end routines once in order of registration,
// tells the support libraries, then ends the process with `code`.
[[noreturn]] void EndProgram(int code);

// Steps 1 to 3 of the end sequence, without ending the process.
void RunEndSequence();
// A fatal error drops the end routines unrun.
void DropEndRoutines();
