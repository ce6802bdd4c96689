#pragma once
#include <array>
#include <cstdint>

namespace tuvari {

// The engine's shared random source (xorshift128). Seeded from the clock at
// first use unless InitState was called (--seed); the same seed gives the same
// sequence of draws.
class Random {
 public:
  using State = std::array<uint32_t, 4>;

  static void InitState(uint32_t seed);
  static State GetState();
  static void SetState(const State& state);

  // A whole number in [minInclusive, maxExclusive); minInclusive when both are
  // equal; with the bounds reversed, a number in (maxExclusive, minInclusive].
  static int Range(int minInclusive, int maxExclusive);
  // A number in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
  // A number in [0, 1], both ends reachable.
  static float Value();
  // The next raw 32-bit draw.
  static uint32_t NextUInt();
};

}  // namespace tuvari
