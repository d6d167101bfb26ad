#pragma once
// The runtime's random numbers.
#include <optional>

// Seeds from the system's tick count when no seed is given.
void SetRandomSeed(std::optional<unsigned> seed = std::nullopt);
// A whole number from low to high, both included.
int RandomNumber(int low, int high);
