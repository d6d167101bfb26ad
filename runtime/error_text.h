#pragma once
// The system's own words for an error code.
#include <cstdint>
#include <string>

// Code page 936, without the line end; empty when the system has none.
std::string SystemErrorText(uint32_t error);
