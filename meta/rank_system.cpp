/*
 * Promotes the player after a classic run and turns ranks into display text. Promotion takes the
 * current rank from the profile, works out the next from the score, and stores it before saving
 * and sending, so that both work on the new rank. The tier and digit texts come from splitting the
 * rank's name before its last character. The thresholds are copied from the shared rank table at
 * construction.
 */
#include "meta/rank_system.h"

#include "engine/platform/log.h"
#include "foundation/extension_methods.h"
#include "meta/meta_services.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"
#include "player/rank_table.h"

namespace tuvari {

RankSystem::RankSystem() : rankPipeValues(RankTable::rankPipeValues) {}

bool RankSystem::PromoteToNextRank() { return PromoteToNextRank(PlayerHooks::RunScore()); }

bool RankSystem::PromoteToNextRank(int runScore) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) {
    Log::Error("RankSystem: no player profile to promote");
    return false;
  }
  const Enums::Rank current = profile->_CurrentRank;
  const Enums::Rank next = GameConstants::ClassicMode::CalculateNextRank(current, runScore);
  // Logged on each promotion call, even when the score leaves the rank unchanged.
  MetaServices::LogEvent(kRankEvent, "new_rank", std::string(NameOf(next)));
  const bool tierRose = GameConstants::ClassicMode::RankTierChanged(current, next);
  profile->_CurrentRank = next;
  App::SaveAllData();
  MetaServices::SendMetadata();
  return tierRose;
}

int RankSystem::GetRankTier(int rank) { return RankTable::GetRankTier(rank); }

std::string RankSystem::GetFormattedRankTier(Enums::Rank rank) {
  std::string_view name = NameOf(rank);
  return std::string(name.empty() ? name : name.substr(0, name.size() - 1));
}

std::string RankSystem::GetFormattedRankDigit(Enums::Rank rank) {
  std::string_view name = NameOf(rank);
  // An empty name is passed through, because size() - 1 would wrap round and substr would throw.
  return std::string(name.empty() ? name : name.substr(name.size() - 1));
}

std::string RankSystem::GetFormattedRank(Enums::Rank rank) {
  const std::string tier = ExtensionMethods::ToUpper(GetFormattedRankTier(rank));
  const std::string digit = GetFormattedRankDigit(rank);
  // Subtracting '0' turns the character into its value, '3' into 3; a rank without a name gives 0.
  const int number = digit.empty() ? 0 : digit[0] - '0';
  return tier + " " + ConvertNumberToRomanNumeral(number);
}

std::string RankSystem::ConvertNumberToRomanNumeral(int number) { return std::to_string(number); }

std::string RankSystem::ConvertNumberToRomanNumber(const std::string& text) {
  static constexpr const char* kRoman[] = {"I", "II", "III", "IV", "V"};
  // Only a single character from 1 to 5 indexes the table, '4' giving entry 3; "10" or an empty
  // text falls through.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '5') return kRoman[text[0] - '1'];
  return text;
}

Enums::Rank RankSystem::GetNextRank(Enums::Rank rank) {
  const int value = static_cast<int>(rank);
  // With 30 ranks, values 0 to 28 move up by one and 29 stays.
  if (value < Enums::RankCount - 1) return static_cast<Enums::Rank>(value + 1);
  Log::Info(kHighestRankLine);
  return rank;
}

int RankSystem::GetPointsToNextRankByRank(Enums::Rank rank) const {
  const int value = static_cast<int>(rank);
  // The last entry is left out because no rank follows it. A negative value takes the same way out
  // as the top rank and gets 1000.
  if (value >= 0 && value < static_cast<int>(rankPipeValues.size()) - 1)
    return rankPipeValues[static_cast<size_t>(value)];
  Log::Info(kHighestRankLine);
  return 1000;
}

}  // namespace tuvari
