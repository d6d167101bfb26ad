#pragma once
// Test trace: built into the traced test build only (VANTORIX_TRACE), where it
// appends lines to the file named by the environment variable VANTORIX_TRACE_FILE.
// The shipping build compiles every trace call away.
#ifdef VANTORIX_TRACE
void TraceLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// "phase <name> <microseconds>": the performance counter, which every process
// of the machine shares, so that a benchmark can set it against its own clock.
void TracePhase(const char* name);
// "failed <call> at <folder>/<file>:<line>: <outcome>"; the last error stays.
void TraceFailedCall(const char* call, const char* file, int line, const char* outcome);
// The outcome "error <code>", or "hresult 0x<code>".
void TraceFailedCall(const char* call, const char* file, int line, bool isHresult, unsigned long code);
#define VX_TRACE(...) TraceLine(__VA_ARGS__)
#define VX_PHASE(name) TracePhase(name)
#else
#define VX_TRACE(...) ((void)0)
#define VX_PHASE(name) ((void)0)
#endif
