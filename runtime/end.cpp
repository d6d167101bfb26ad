#include "runtime/end.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "runtime/loaded_windows.h"
#include "runtime/memory.h"
#include "runtime/startup.h"
#include "runtime/trace.h"

namespace {
std::vector<EndRoutine> g_endRoutines;
std::vector<EndRoutine> g_supportLibraryEnds;
bool g_endSequenceRan = false;
}  // namespace

void RegisterEndRoutine(EndRoutine routine) {
  if (std::find(g_endRoutines.begin(), g_endRoutines.end(), routine) == g_endRoutines.end())
    g_endRoutines.push_back(routine);
}

void RegisterSupportLibraryEnd(EndRoutine onEnd) {
  if (std::find(g_supportLibraryEnds.begin(), g_supportLibraryEnds.end(), onEnd) ==
      g_supportLibraryEnds.end())
    g_supportLibraryEnds.push_back(onEnd);
}

void DropEndRoutines() { g_endRoutines.clear(); }

void RunEndSequence() {
  // An end routine that calls EndProgram must not start the sequence again.
  if (g_endSequenceRan) return;
  g_endSequenceRan = true;
  DestroyLoadedWindows();
  std::vector<EndRoutine> routines;
  routines.swap(g_endRoutines);
  for (EndRoutine routine : routines) routine();
  for (EndRoutine onEnd : g_supportLibraryEnds) onEnd();
  g_supportLibraryEnds.clear();
  EndOle();
  VX_TRACE("end live-blocks %ld", LiveBlockCount());
}

void EndProgram(int code) {
  RunEndSequence();
  VX_TRACE("exit %d", code);
  ::ExitProcess(static_cast<UINT>(code));
}
