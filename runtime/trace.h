#pragma once
// Test trace: built into the traced test build only (VANTORIX_TRACE), where it
// appends lines to the file named by the environment variable VANTORIX_TRACE_FILE.
// The shipping build compiles every trace call away.
#ifdef VANTORIX_TRACE
void TraceLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
#define VX_TRACE(...) TraceLine(__VA_ARGS__)
#else
#define VX_TRACE(...) ((void)0)
#endif
