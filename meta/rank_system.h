#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "foundation/singleton_component.h"
#include "player/enums.h"

namespace tuvari {

// The classic ladder: 30 ranks in six tiers, their score thresholds and
// display texts, and the promotion after every classic death.
class RankSystem : public SingletonComponent<RankSystem> {
 public:
  static constexpr const char* kHighestRankLine = "You are already at the highest rank (Hacker 1).";
  static constexpr const char* kRankEvent = "og_mode_rank_inc";

  // Entry r: the run score (pipes) that lifts rank r to r + 1.
  const std::array<int32_t, Enums::RankCount> rankPipeValues;

  RankSystem();

  // After a classic death: the rank the run's score reaches (never lower),
  // the analytics event, the new rank stored, the profile saved and pushed.
  // True when the rank's tier rose.
  bool PromoteToNextRank();
  // The same for a run that scored `runScore` pipes (a run whose scene is gone).
  bool PromoteToNextRank(int runScore);

  // 1 for ranks 0-4 up to 6 for ranks 25-29; 0 for any other value.
  static int GetRankTier(int rank);
  static int GetRankTier(Enums::Rank rank) { return GetRankTier(static_cast<int>(rank)); }
  // "Silver" for Silver3.
  static std::string GetFormattedRankTier(Enums::Rank rank);
  // "3" for Silver3.
  static std::string GetFormattedRankDigit(Enums::Rank rank);
  // "SILVER 3" for Silver3.
  static std::string GetFormattedRank(Enums::Rank rank);
  // The number in decimal (1 to 5 included).
  static std::string ConvertNumberToRomanNumeral(int number);
  // "1" -> "I" up to "5" -> "V"; any other text unchanged.
  static std::string ConvertNumberToRomanNumber(const std::string& text);
  // The next rank; at the top, the highest-rank line and the rank unchanged.
  static Enums::Rank GetNextRank(Enums::Rank rank);
  // The score the rank needs for the next; at the top, the highest-rank line and 1000.
  int GetPointsToNextRankByRank(Enums::Rank rank) const;
};

}  // namespace tuvari
