/*
 * Copies the quest position, classic counters, run totals and helmet state between the game's live
 * state and the preference store, as integers. Both directions go through a short-lived
 * MirrorStore that adds the prefix held by the profile, so the profile needs its prefix before
 * either call. Write and Apply must use the same name for a value, or it silently comes back as
 * its default.
 */
#include "player/preference_mirror.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "player/game_constants.h"
#include "player/player_profile.h"
#include "player/preference_keys.h"

namespace tuvari {
namespace {

using Keys = PreferenceKeys;
using Quest = GameConstants::QuestMode;
using Classic = GameConstants::ClassicMode;

// Keeps a reference to the prefix, not a copy, so an instance must not outlive the profile it was
// built from. Write and Apply each hold one as a local.
class MirrorStore {
 public:
  explicit MirrorStore(const std::string& prefix) : prefix_(prefix) {}

  void Put(std::string_view name, int value) const { PlayerPrefs::SetInt(Key(name), value); }
  template <class E>
  void PutEnum(std::string_view name, E value) const {
    Put(name, static_cast<int>(value));
  }

  int Get(std::string_view name, int defaultValue) const { return PlayerPrefs::GetInt(Key(name), defaultValue); }
  // A stored value outside [0, count) would index a table out of range.
  template <class E>
  E GetEnum(std::string_view name, int defaultValue, int count) const {
    int value = Get(name, defaultValue);
    // With a count of 30, a stored 29 passes, while 30 or -1 is replaced. The default itself is
    // not checked, so callers must pass one inside the range; Apply passes 0.
    if (value < 0 || value >= count) {
      Log::Warning("Stored " + std::string(name) + " out of range; using its default.");
      value = defaultValue;
    }
    return static_cast<E>(value);
  }

 private:
  std::string Key(std::string_view name) const { return prefix_ + std::string(name); }
  const std::string& prefix_;
};

}  // namespace

void PreferenceMirror::Write(const PlayerProfile& profile) {
  const MirrorStore store(profile.playerprefPrefixKey);
  // Enumerations are stored as their integer values, so renumbering one changes what already
  // stored values mean.
  store.PutEnum(Keys::questWorldLevelNo, Quest::currentLevel);
  store.PutEnum(Keys::questWorldNo, Quest::currentWorld);
  store.PutEnum(Keys::questDifficultyLevelNo, Quest::currentDifficultyLevel);
  store.Put(Keys::questWorldCycleNo, Quest::worldCycleNumber);
  store.PutEnum(Keys::currentRank, profile._CurrentRank);
  store.Put(Keys::bestPipeScoreOG, profile._BestPipeScoreOG);
  store.Put(Keys::deathCycles, profile._DeathCycles);
  store.Put(Keys::totalDeaths, GameConstants::totalDeaths);
  store.Put(Keys::totalPipesPassed, GameConstants::totalPipesPassed);
  store.Put(Keys::totalDeathsOG, Classic::totalDeathsOG);
  store.Put(Keys::totalPipesPassedOG, Classic::totalPipesPassedOG);
  store.Put(Keys::worldsCompleted, Quest::worldsCompleted);
  store.Put(Keys::helmetsCount, GameConstants::helmetsCount);
  store.Put(Keys::helmetOn, GameConstants::helmetOn);
  PlayerPrefs::Save();
}

void PreferenceMirror::Apply(PlayerProfile& profile) {
  using Progression = GameConstants::QuestModeProgressionControl;
  const MirrorStore store(profile.playerprefPrefixKey);
  Quest::currentLevel = store.GetEnum<Quest::WorldLevels>(Keys::questWorldLevelNo, 0, Progression::WorldLevelCount);
  Quest::currentWorld = store.GetEnum<Enums::Theme>(Keys::questWorldNo, 0, Enums::ThemeCount);
  Quest::currentDifficultyLevel =
      store.GetEnum<Quest::DifficultyLevels>(Keys::questDifficultyLevelNo, 0, Progression::DifficultyLevelCount);
  // The cycle number starts at 1 when nothing is stored; the other defaults are 0.
  Quest::worldCycleNumber = store.Get(Keys::questWorldCycleNo, 1);
  profile._CurrentRank = store.GetEnum<Enums::Rank>(Keys::currentRank, 0, Enums::RankCount);
  profile._BestPipeScoreOG = store.Get(Keys::bestPipeScoreOG, 0);
  profile._DeathCycles = store.Get(Keys::deathCycles, 0);
  GameConstants::totalDeaths = store.Get(Keys::totalDeaths, 0);
  GameConstants::totalPipesPassed = store.Get(Keys::totalPipesPassed, 0);
  Classic::totalDeathsOG = store.Get(Keys::totalDeathsOG, 0);
  Classic::totalPipesPassedOG = store.Get(Keys::totalPipesPassedOG, 0);
  Quest::worldsCompleted = store.Get(Keys::worldsCompleted, 0);
  // A negative stored count is raised to 0, so -2 is read as 0.
  GameConstants::helmetsCount = std::max(0, store.Get(Keys::helmetsCount, 0));
  // Read here but not stored by Write, so a change made in memory does not reach the store through
  // this mirror.
  GameConstants::hasAdsRemoved = store.Get(Keys::hasAdsRemoved, 0);
  GameConstants::helmetOn = store.Get(Keys::helmetOn, 0);
}

}  // namespace tuvari
