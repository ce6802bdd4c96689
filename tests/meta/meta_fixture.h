/*
 * Gives the meta tests a common start: stored preferences, settings, app statics, hooks, server
 * clock, random seed and log history are reset before and after a test. Helpers on the fixture
 * then make the running profile, read prefixed preferences and search the log history that the
 * code under test has left.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"
#include "player/preference_keys.h"
#include "tests/meta/stored_profile.h"

namespace tuvari::test {

// A fresh process for the meta layer: empty store, default settings, start
// values, no hooks, a fixed random seed.
inline void ResetMetaState() {
  PlayerPrefs::InstallInMemory();
  Settings::Install(Settings::Defaults());
  GameConstants::ResetToStartValues();
  App::ResetStatics();
  PlayerHooks::Reset();
  ServerClock::Reset();
  Random::InitState(12345);
  Log::ClearHistory();
}

class MetaTest : public ::testing::Test {
 protected:
  // The engine member is built before this body runs and destroyed after the destructor's body, so
  // both resets happen while it still exists.
  MetaTest() { ResetMetaState(); }
  ~MetaTest() override { ResetMetaState(); }

  // A profile of the running game, as App makes one.
  PlayerProfile& MakeProfile() {
    App::m_PlayerProfile = std::make_shared<PlayerProfile>();
    return *App::m_PlayerProfile;
  }
  // The default of -999 lets a test tell a missing key from a stored zero.
  static int Pref(std::string_view name, int defaultValue = -999) {
    return PlayerPrefs::GetInt(PreferenceKeys::Prefixed(name), defaultValue);
  }
  static bool Logged(std::string_view text) {
    for (const LogMessage& line : Log::History())
      if (line.message.find(text) != std::string::npos) return true;
    return false;
  }
  // Counts matching lines, so a text found twice in one line counts once.
  static int CountLogged(std::string_view text) {
    int n = 0;
    for (const LogMessage& line : Log::History())
      if (line.message.find(text) != std::string::npos) ++n;
    return n;
  }

  Engine engine;
};

}  // namespace tuvari::test
