#pragma once
// The runtime's random numbers.

// Seeds the numbers from the system's tick count.
void SetRandomSeed();
// A whole number from low to high, both included.
int RandomNumber(int low, int high);
