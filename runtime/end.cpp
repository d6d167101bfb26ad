/*
 * Holds the end hooks and runs the end sequence at most once: windows, then end routines in order
 * of registration, then support-library ends in reverse. A fatal error can clear the end routines
 * before the sequence runs.
 */
#include "runtime/end.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "runtime/trace.h"

namespace {
EndRoutine g_windowsEnd = nullptr;
std::vector<EndRoutine> g_endRoutines;
std::vector<EndRoutine> g_supportLibraryEnds;
bool g_endSequenceRan = false;

// Duplicates are detected by comparing function pointers.
void AddOnce(std::vector<EndRoutine>& list, EndRoutine routine) {
  if (std::find(list.begin(), list.end(), routine) == list.end()) list.push_back(routine);
}
}  // namespace

void SetWindowsEnd(EndRoutine destroyWindows) { g_windowsEnd = destroyWindows; }

void RegisterEndRoutine(EndRoutine routine) { AddOnce(g_endRoutines, routine); }

void RegisterSupportLibraryEnd(EndRoutine onEnd) { AddOnce(g_supportLibraryEnds, onEnd); }

void DropEndRoutines() { g_endRoutines.clear(); }

void RunEndSequence() {
  // An end routine that calls EndProgram must not start the sequence again.
  if (g_endSequenceRan) return;
  // The flag is set before any step runs, so a re-entering call returns at once.
  g_endSequenceRan = true;
  if (g_windowsEnd) g_windowsEnd();
  std::vector<EndRoutine> routines;
  // Swapping empties the global list first. A routine registered while the sequence runs lands in
  // that empty list and is never run.
  routines.swap(g_endRoutines);
  for (EndRoutine routine : routines) routine();
  std::vector<EndRoutine> ends;
  ends.swap(g_supportLibraryEnds);
  // The list runs backwards, so the last registered ends first.
  for (auto end = ends.rbegin(); end != ends.rend(); ++end) (*end)();
}

void EndProgram(int code) {
  RunEndSequence();
  VX_TRACE("exit %d", code);
  ::ExitProcess(static_cast<UINT>(code));
}
