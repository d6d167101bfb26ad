/*
 * One process-wide minstd_rand; before SetRandomSeed it starts from its default seed, so every run
 * repeats the same numbers.
 */
#include "runtime/random.h"

#include <windows.h>

#include <random>

namespace {
std::minstd_rand& Generator() {
  static std::minstd_rand generator;
  return generator;
}
}  // namespace

void SetRandomSeed() { Generator().seed(static_cast<unsigned>(::GetTickCount())); }

int RandomNumber(int low, int high) {
  std::uniform_int_distribution<int> pick(low, high);
  return pick(Generator());
}
