/*
 * Produces pseudo-random numbers from a single 64-bit state. NextUInt64 advances that state, and
 * the other draws scale its output, so equal seeds and equal call sequences give equal results.
 */
#include "engine/platform/system_random.h"

#include <atomic>
#include <chrono>

namespace tuvari {
namespace {

uint64_t ClockSeed() {
  static std::atomic<uint64_t> counter{0};
  auto now = static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return now ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull);
}

// A uniform draw in [0, span) by multiply-and-shift.
uint64_t Below(SystemRandom& random, uint64_t span) {
  // The 128-bit product keeps the high bits: with span 6, a raw draw of 2^63 gives 3.
  return static_cast<uint64_t>((static_cast<unsigned __int128>(random.NextUInt64()) * span) >> 64);
}

}  // namespace

SystemRandom::SystemRandom() : state_(ClockSeed()) {}
SystemRandom::SystemRandom(uint64_t seed) : state_(seed) {}

uint64_t SystemRandom::NextUInt64() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int SystemRandom::Next() { return static_cast<int>(Below(*this, 2147483647u)); }

int SystemRandom::Next(int maxExclusive) { return maxExclusive <= 0 ? 0 : Next(0, maxExclusive); }

int SystemRandom::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened before subtracting, because INT_MIN to INT_MAX spans 4294967295, which an int cannot
  // hold.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Below(*this, span)));
}

// The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53, still below 1.
double SystemRandom::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

}  // namespace tuvari
