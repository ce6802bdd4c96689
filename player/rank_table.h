#pragma once
#include <array>
#include <cstdint>

#include "player/enums.h"

namespace tuvari {

// The classic ladder's score thresholds, shared by the rank rules and the rank
// screens. Entry r is the run score (pipes) that lifts rank r to r + 1; the
// last entry never changes a result.
struct RankTable {
  static constexpr std::array<int32_t, Enums::RankCount> rankPipeValues = {
      5,   10,  15,  25,  35,  40,  45,  50,  60,  70,  80,  90,  100, 125, 150,
      175, 200, 225, 250, 275, 325, 375, 425, 475, 500, 600, 700, 800, 900, 1000};

  // 1 for ranks 0-4 up to 6 for ranks 25-29; 0 for any other value.
  static constexpr int GetRankTier(int rank) { return rank >= 0 && rank < Enums::RankCount ? rank / 5 + 1 : 0; }
  static constexpr int GetRankTier(Enums::Rank rank) { return GetRankTier(static_cast<int>(rank)); }
};

}  // namespace tuvari
