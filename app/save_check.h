#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tuvari {

// What a data folder's save holds that must never go backwards: the run
// totals of the preference mirror, the statistics tracker's counts and the
// player id. Kept between checks as "name=value" lines.
struct SaveTotals {
  std::map<std::string, long long> counts;
  std::string uniqueId;  // empty until the first profile entry was saved

  // The count of that name, 0 when there is none.
  long long Count(const std::string& name) const;
  // How far the tracker's death count stands behind the mirrored one (its
  // increments run after the death's save, so a kill in between loses them).
  long long TrackerDeathLag() const;

  std::string ToText() const;
  static SaveTotals FromText(std::string_view text);
};

// One look at a data folder after the game was stopped at any moment (a kill
// included), with the game's own readers: the store parses with no entry
// skipped, the profile entry decodes (Base64, GZip, a JSON object), the
// mirror and the entry agree, nothing was kept aside as corrupt or
// unreadable, and against `previous` no total went backwards and the player
// id stayed. A folder without a save yet passes.
struct SaveCheck {
  std::vector<std::string> problems;
  SaveTotals totals;

  bool Ok() const { return problems.empty(); }
  static SaveCheck Of(const std::filesystem::path& dataDir, const std::optional<SaveTotals>& previous);
};

}  // namespace tuvari
