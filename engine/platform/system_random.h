#pragma once
#include <cstdint>

namespace tuvari {

// A stand-alone pseudo-random generator, for code that asks for a fresh one
// rather than the engine's shared source. Created without a seed it is
// seeded from the clock (and a counter, so two made in the same instant differ).
class SystemRandom {
 public:
  SystemRandom();
  explicit SystemRandom(uint64_t seed);

  // A whole number in [0, 2147483647).
  int Next();
  // A whole number in [0, maxExclusive); 0 when maxExclusive <= 0.
  int Next(int maxExclusive);
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Next(int minInclusive, int maxExclusive);
  // A number in [0, 1).
  double NextDouble();
  uint64_t NextUInt64();

 private:
  uint64_t state_;
};

}  // namespace tuvari
