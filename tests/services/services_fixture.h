#pragma once
#include <gtest/gtest.h>

#include <string>

#include "backend_test_support.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/settings.h"
#include "engine/platform/wall_clock.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"
#include "services/advert_service.h"
#include "services/analytics_service.h"
#include "services/crash_reporter.h"
#include "services/eos_login.h"
#include "services/online_services.h"
#include "services/service_hooks.h"
#include "services/share_sheet.h"

namespace tuvari::testing {

// Every process-wide piece of state the services touch, back to a fresh start.
inline void ResetServicesState() {
  PlayerPrefs::InstallInMemory();
  Settings::Install(BackendSettings());
  GameConstants::ResetToStartValues();
  App::ResetStatics();
  PlayerHooks::Reset();
  ServerClock::Reset();
  ServiceHooks::Reset();
  CrashReporter::Reset();
  AdvertService::Install(nullptr);
  AnalyticsService::Install(nullptr);
  OnlineServices::Install(nullptr);
  ShareSheet::Install(nullptr);
  EOSLogin::OnEOSLoginSuccess.Clear();
  WallClock::SetSource(nullptr);
  Log::ClearHistory();
}

// An engine with the backend settings (test key and secret) and a profile.
class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    ResetServicesState();
    App::m_PlayerProfile = std::make_shared<PlayerProfile>();
  }
  ~ServicesTest() override { ResetServicesState(); }

  PlayerProfile& Profile() { return *App::m_PlayerProfile; }
  // Freezes the device clock at this Unix time.
  static void SetNow(int64_t unixSeconds) {
    WallClock::SetSource([unixSeconds] { return DateTime::FromUnixTimeSeconds(unixSeconds).Ticks(); });
  }

  Engine engine;
};

}  // namespace tuvari::testing
