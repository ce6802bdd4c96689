/*
 * Finds the look of a rank by reducing its name to a family name and searching the configured
 * entries for that family. One table pairs each family flag with its name, and parsing, naming and
 * validation all read it, so its order is also the order validation expects of the entries. Lookup
 * by rank works in any order, while lookup by index depends on it.
 */
#include "meta/player_rank_config.h"

#include <array>
#include <utility>

namespace tuvari {
namespace {

constexpr std::array<std::pair<Enums::RankFlags, std::string_view>, 6> kFamilies = {{
    {Enums::RankFlags::Bronze, "Bronze"},
    {Enums::RankFlags::Silver, "Silver"},
    {Enums::RankFlags::Gold, "Gold"},
    {Enums::RankFlags::Emerald, "Emerald"},
    {Enums::RankFlags::Diamond, "Diamond"},
    {Enums::RankFlags::Hacker, "Hacker"},
}};

// Leaves the family part of a rank name: "Silver3" gives "Silver".
std::string WithoutDigitsAndHyphens(std::string_view name) {
  std::string out;
  for (char c : name)
    if (!(c >= '0' && c <= '9') && c != '-') out.push_back(c);
  return out;
}

}  // namespace

Enums::RankFlags ParseRankFamily(std::string_view familyName) {
  for (const auto& [family, name] : kFamilies)
    if (name == familyName) return family;
  return Enums::RankFlags::None;
}

std::string_view RankFamilyName(Enums::RankFlags family) {
  for (const auto& [value, name] : kFamilies)
    if (value == family) return name;
  return "None";
}

bool PlayerRankConfig::GetPlayerRankData(Enums::Rank rank, PlayerRankData& data) const {
  // Cleared before the first return, so a failed lookup leaves an empty entry and not the caller's
  // old data.
  data = PlayerRankData{};
  const Enums::RankFlags family = ParseRankFamily(WithoutDigitsAndHyphens(NameOf(rank)));
  if (family == Enums::RankFlags::None) return false;
  for (const PlayerRankData& entry : _playerRankData) {
    if (entry.Rank != family) continue;
    data = entry;
    return true;
  }
  return false;
}

const PlayerRankData& PlayerRankConfig::GetPlayerRankData(int index) const {
  // Static because a reference to it is returned and must outlive the call.
  static const PlayerRankData kEmpty;
  if (_playerRankData.empty()) return kEmpty;
  if (index < 0 || index >= static_cast<int>(_playerRankData.size())) return _playerRankData.back();
  return _playerRankData[static_cast<size_t>(index)];
}

std::vector<std::string> PlayerRankConfig::Validate() const {
  std::vector<std::string> problems;
  if (_playerRankData.size() != kFamilies.size())
    problems.push_back("PlayerRankConfig: expected " + std::to_string(kFamilies.size()) + " rank families, found " +
                       std::to_string(_playerRankData.size()));
  // Stops at the shorter of the two lists; missing or surplus entries are reported only by the
  // count above.
  for (size_t i = 0; i < _playerRankData.size() && i < kFamilies.size(); ++i) {
    const PlayerRankData& entry = _playerRankData[i];
    if (entry.Rank != kFamilies[i].first)
      problems.push_back("PlayerRankConfig: entry " + std::to_string(i) + " should be " +
                         std::string(kFamilies[i].second) + ", is " + std::string(RankFamilyName(entry.Rank)));
    if (!entry.featureSprite) problems.push_back("PlayerRankConfig: entry " + std::to_string(i) + " has no feature sprite");
  }
  return problems;
}

}  // namespace tuvari
