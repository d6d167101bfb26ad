#pragma once
// The record of the stand-in xdg-open (test-bin/xdg-open).
//
// Wine hands web addresses to the Unix xdg-open, which runs with the Unix
// environment of the first Wine process of the chain: the test program as
// ctest started it. A Windows environment block given to CreateProcessW does
// not reach it. So ctest gives each test program its own VX_OPENED_LOG.
#include <string>

namespace driver {

// Windows path of the file named by VX_OPENED_LOG; empty when it is not set.
std::wstring OpenedLogPath();
// Empties the record, so that a test sees only what it caused.
void ClearOpenedLog();

}  // namespace driver
