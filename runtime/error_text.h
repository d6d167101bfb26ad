#pragma once
// The system's own words for an error code.
#include <cstdint>
#include <string>

// Code page 936 for a person to read, on one line: no control character, and
// a character that the code page lacks as its look-alike or '?'. Empty when
// the system has no words for it.
std::string SystemErrorText(uint32_t error);
