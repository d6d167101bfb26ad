#pragma once
// Puts the product on disk under InstallRoot: the seven folders, then the 29
// files of the payload table, every step run whatever the others gave.
#include <cstdint>
#include <string>
#include <vector>

struct InstallFailure {
  std::string path;  // the full path of the step, code page 936
  bool isFolder;     // a folder step, else a file step
  uint32_t error;    // the system's error code
};

struct InstallReport {
  std::vector<InstallFailure> failures;  // in step order
  bool Complete() const { return failures.empty(); }
};

// The 36 steps in order. A folder that exists already is no failure.
InstallReport InstallPayload();

// The system's own words for a failure's error code, code page 936, without a
// line end; the bare number when the system has none.
std::string InstallFailureReason(uint32_t error);
