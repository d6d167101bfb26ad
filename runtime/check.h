#pragma once
// Checks of system and COM calls whose failure matters. In the traced build a
// failed call names itself in the trace: "failed <call> at <file>:<line>:
// error <GetLastError>" or "...: hresult 0x<code>". The shipped build keeps
// only the call and its test.
#include <windows.h>

#include "runtime/trace.h"

#ifdef VANTORIX_TRACE
// The call's own result, which counts as failed when it is zero or null.
template <class T>
T CheckedResult(T result, const char* call, const char* file, int line) {
  if (!result) TraceFailedCall(call, file, line, false, ::GetLastError());
  return result;
}
// The same, for a call that may fail with an error its caller expects and
// handles (a folder that is there already): that failure is not traced.
template <class T>
T CheckedResultExpecting(T result, DWORD expected, const char* call, const char* file, int line) {
  DWORD error = result ? ERROR_SUCCESS : ::GetLastError();
  if (!result && error != expected) TraceFailedCall(call, file, line, false, error);
  return result;
}
inline bool CheckedHresult(HRESULT hr, const char* call, const char* file, int line) {
  if (FAILED(hr)) TraceFailedCall(call, file, line, true, static_cast<unsigned long>(hr));
  return SUCCEEDED(hr);
}
#define VX_CHECK(call) CheckedResult((call), #call, __FILE__, __LINE__)
#define VX_CHECK_EXPECTING(call, expected) CheckedResultExpecting((call), (expected), #call, __FILE__, __LINE__)
#define VX_CHECK_HR(call) CheckedHresult((call), #call, __FILE__, __LINE__)
#else
#define VX_CHECK(call) (call)
#define VX_CHECK_EXPECTING(call, expected) (call)
#define VX_CHECK_HR(call) SUCCEEDED(call)
#endif
