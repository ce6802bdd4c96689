#pragma once
#include "engine/core/task.h"
#include "foundation/singleton_component.h"

namespace tuvari {

class PlayerProfile;

// The rules of the offline earnings, a scene singleton of the Home scene:
// the idle rate keeps paying while the player is away (at most 24 hours'
// worth, counted from the last-login stamp on the server clock), the popup
// is due after more than 5 minutes away, and one bonus offer may be taken per
// 4-hour window. Every time is the backend client's server clock; while it
// is unset nothing is earned and the window never restarts.
class OfflineEarningsManager : public SingletonComponent<OfflineEarningsManager> {
 public:
  static constexpr double POPUP_SHOW_TIME_MINUTES = 5;
  static constexpr double MAX_OFFLINE_DURATION_HOURS = 24;
  static constexpr double kOfferWindowHours = 4;

  // The home screen's first start: refreshes the time, then works out
  // whether the popup is due (which opens nothing).
  Task<void> HandlePlayerLogin();
  // Feathers earned since the last login: rate x referral multiplier x
  // minutes away (capped at 24 h); negative when the clock is behind the stamp.
  float CalculateOfflineEarnings() const;
  // More than 5 minutes away, a positive amount on a valid clock, and a rate above 0.
  bool ShouldShowOfflineEarningsPopup() const;
  // The server clock is set; logs when it is not.
  bool IsServerTimeValid() const;
  // The bonus of the current window is still to take (a window older than 4 h restarts first).
  bool CanAcceptAdOffer();
  void CheckAdOfferDailyReset();
  void AcceptAdOffer();
  void OnAdOfferAccepted() { AcceptAdOffer(); }
  // Opens nothing: the popup runs its own logic when its object is shown.
  void ShowOfflineEarningsPopup() {}

 private:
  static PlayerProfile* Profile();
};

}  // namespace tuvari
