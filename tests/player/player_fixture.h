#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/platform/culture_info.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/settings.h"
#include "player/app.h"
#include "player/daily_timer.h"
#include "player/game_constants.h"
#include "player/player_hooks.h"
#include "player/preference_keys.h"

namespace tuvari::test {

// Every process-wide piece of player state back to a fresh start: an empty
// in-memory store, default settings, start values, no hooks, clock unset,
// and the given culture ("C": invariant, whatever the environment says).
inline void ResetPlayerState(std::string_view culture = "C") {
  PlayerPrefs::InstallInMemory();
  Settings::Install(Settings::Defaults());
  CultureInfo::SetCurrentName(culture);
  GameConstants::ResetToStartValues();
  App::ResetStatics();
  PlayerHooks::Reset();
  ServerClock::Reset();
  DailyTimer::ClearEvents();
  Log::ClearHistory();
}

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() { ResetPlayerState(); }
  ~PlayerTest() override { ResetPlayerState(""); }

  static int Pref(std::string_view name, int defaultValue = -999) {
    return PlayerPrefs::GetInt(PreferenceKeys::Prefixed(name), defaultValue);
  }
  static void SetPref(std::string_view name, int value) { PlayerPrefs::SetInt(PreferenceKeys::Prefixed(name), value); }
  static bool Logged(std::string_view text) {
    for (const LogMessage& line : Log::History())
      if (line.message.find(text) != std::string::npos) return true;
    return false;
  }

  Engine engine;
};

}  // namespace tuvari::test
