#pragma once
// Puts the product on disk under a root: the seven folders, then the 29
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

// First makes the root and every missing folder above it. When one of them
// cannot be made, the report names that folder alone and nothing else is
// tried; the folders made on the way are taken away again. Then the 36 steps
// in order; a folder that exists already is no failure. Every path is root
// (code page 936; a missing text counts as empty) followed by the table's.
InstallReport InstallPayload(const char* root);

// The system's own words for a failure's error code, code page 936, without a
// line end; the bare number when the system has none.
std::string InstallFailureReason(uint32_t error);
