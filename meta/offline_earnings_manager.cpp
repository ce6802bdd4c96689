/*
 * Works out what the idle rate earned while the player was away, and whether the popup and the
 * bonus offer are due. Time away is the server clock minus a stamp in the player profile, so the
 * login path fetches the time before it tests anything. The offer's state lives in the profile
 * too: the test first restarts an expired window, and accepting sets the flag that the next test
 * reads.
 */
#include "meta/offline_earnings_manager.h"

#include "engine/platform/date_time.h"
#include "engine/platform/log.h"
#include "meta/currency_per_minute.h"
#include "player/app.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"
#include "services/api_manager.h"

namespace tuvari {
namespace {

TimeSpan TimeAway(const PlayerProfile& profile) { return ServerClock::server_time_utc - profile._LastLoginTime; }

}  // namespace

PlayerProfile* OfflineEarningsManager::Profile() { return App::m_PlayerProfile.get(); }

Task<void> OfflineEarningsManager::HandlePlayerLogin() {
  // The component may be destroyed while the fetch is awaited; the handle then reads empty and the
  // task ends before it touches a member.
  Handle<OfflineEarningsManager> self(this);
  if (ApiManager* api = ApiManager::Instance()) co_await api->FetchCurrentTimeNow();
  if (!self) co_return;
  if (ShouldShowOfflineEarningsPopup()) ShowOfflineEarningsPopup();
}

float OfflineEarningsManager::CalculateOfflineEarnings() const {
  const PlayerProfile* profile = Profile();
  if (!profile) return 0;
  TimeSpan away = TimeAway(*profile);
  // Thirty hours away counts as 24, so the rate is multiplied by 1440 minutes at most.
  if (away.TotalHours() > MAX_OFFLINE_DURATION_HOURS) away = TimeSpan::FromHours(MAX_OFFLINE_DURATION_HOURS);
  return CurrencyPerMinute::IdleRate() * static_cast<float>(away.TotalMinutes());
}

// The clock test (and its log line) runs only for a positive amount.
bool OfflineEarningsManager::ShouldShowOfflineEarningsPopup() const {
  const PlayerProfile* profile = Profile();
  if (!profile) return false;
  const TimeSpan away = TimeAway(*profile);
  const bool valid = CalculateOfflineEarnings() > 0 ? IsServerTimeValid() : false;
  if (away.TotalMinutes() <= POPUP_SHOW_TIME_MINUTES) return false;
  return valid && profile->_FeatherRatePerMinute > 0;
}

bool OfflineEarningsManager::IsServerTimeValid() const {
  if (ServerClock::IsSet()) return true;
  Log::Error("Offline Manager: Server time is invalid(MinValue). Waiting to execute function.");
  return false;
}

bool OfflineEarningsManager::CanAcceptAdOffer() {
  CheckAdOfferDailyReset();
  const PlayerProfile* profile = Profile();
  return profile && !profile->_AdOfferAcceptedToday;
}

void OfflineEarningsManager::CheckAdOfferDailyReset() {
  PlayerProfile* profile = Profile();
  if (!profile) return;
  const DateTime now = ServerClock::server_time_utc;
  // The new window starts at this check, not at a multiple of four hours: stamped at 10:00 and
  // next checked at 15:00, it runs from 15:00.
  if ((now - profile->_AdOfferLastReset).TotalHours() < kOfferWindowHours) return;
  profile->_AdOfferAcceptedToday = false;
  profile->_AdOfferLastReset = now;
}

void OfflineEarningsManager::AcceptAdOffer() {
  // The window's stamp is left alone, so taking the offer late does not push back the next one.
  if (PlayerProfile* profile = Profile()) profile->_AdOfferAcceptedToday = true;
}

}  // namespace tuvari
