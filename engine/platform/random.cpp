#include "engine/platform/random.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace tuvari {
namespace {

// Multiplier of the classic linear seeding step that spreads one seed over four words.
constexpr uint32_t kSeedMultiplier = 1812433253u;
// Value() divides 23 random bits by their maximum so that 1 is reachable.
constexpr uint32_t kFloatMask = 0x007FFFFF;

std::optional<Random::State>& Current() {
  static std::optional<Random::State> state;
  return state;
}

Random::State Seeded(uint32_t seed) {
  Random::State state{};
  state[0] = seed;
  for (size_t i = 1; i < state.size(); ++i) state[i] = state[i - 1] * kSeedMultiplier + 1;
  return state;
}

Random::State& Ensure() {
  auto& state = Current();
  if (!state) {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    state = Seeded(static_cast<uint32_t>(now ^ (now >> 32)));
  }
  return *state;
}

}  // namespace

void Random::InitState(uint32_t seed) { Current() = Seeded(seed); }
Random::State Random::GetState() { return Ensure(); }
void Random::SetState(const State& state) { Current() = state; }

uint32_t Random::NextUInt() {
  State& s = Ensure();
  uint32_t t = s[0] ^ (s[0] << 11);
  s[0] = s[1];
  s[1] = s[2];
  s[2] = s[3];
  s[3] = s[3] ^ (s[3] >> 19) ^ t ^ (t >> 8);
  return s[3];
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (minInclusive == maxExclusive) return minInclusive;
  // Spans are computed in 64 bits so that the full int range does not overflow.
  int64_t low = minInclusive;
  int64_t high = maxExclusive;
  if (low < high) return static_cast<int>(low + static_cast<int64_t>(NextUInt() % static_cast<uint64_t>(high - low)));
  return static_cast<int>(low - static_cast<int64_t>(NextUInt() % static_cast<uint64_t>(low - high)));
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = Value();
  if (t >= 1.0f) return maxInclusive;
  // Rounding must not step past either end.
  float value = minInclusive + (maxInclusive - minInclusive) * t;
  float low = std::min(minInclusive, maxInclusive);
  float high = std::max(minInclusive, maxInclusive);
  return std::clamp(value, low, high);
}

float Random::Value() { return static_cast<float>(NextUInt() & kFloatMask) / static_cast<float>(kFloatMask); }

}  // namespace tuvari
