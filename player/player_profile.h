#pragma once
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/date_time.h"
#include "engine/platform/json.h"
#include "player/enums.h"
#include "player/game_tracker.h"

namespace tuvari {

// The player's whole persistent state. Its JSON (Serialize) is both the local
// save entry and the profile metadata the backend stores. Every member of that
// JSON is optional on load; a missing one keeps the current value. Texts are UTF-8.
class PlayerProfile {
 public:
  // New identifiers, a random world order (OG first) and an empty tracker.
  PlayerProfile();

  bool overrideWithLocalData = true;  // saving and loading go through the preference mirror
  std::string playerprefPrefixKey;    // prefix of the prefixed preference keys; never log it
  int _SaveVersion = 0;
  int _EggProgress = 0;
  std::string _WalletID;
  std::string _UniqueID;  // player id; the backend's user id replaces it
  std::string _DeviceID;  // sent with backend requests
  std::string _Vendor;    // referrer code; "notcoin" turns on partner task batching
  std::string _TGHandle;      // messenger identity of the running game: never saved, never logged
  std::string _tgID;
  std::string _tg_init_str;
  float _FeatherRatePerMinute = 0;
  float _CurrentCoinsBonus = 0;
  float _CurrentFeathersBonus = 0;  // percent
  int _EggImage = -1;
  int _DeathCycles = 0;
  int _IdleUpgradeLevel = 0;
  int _IdleUpgradePos = 0;
  int _BestPipeScoreOG = 0;
  float _Feathers = 0;
  int _NewsRead = -1;
  int _Energy = 100;
  int _EnergyAdsWatched = 0;
  int _CollectedFeathers = 0;
  bool _EarnUnlocked = false;
  bool _FirstCrack = true;
  bool _SeenNews = false;
  bool _FollowX = false;
  bool _FollowTG = false;
  bool _FollowTG2 = false;
  bool _FollowYT = false;
  bool _WalletConnected = false;
  bool _EarnTut = false;
  bool _InviteTut = false;
  bool _CollectedDaily = false;
  bool _DoneDailyShare = false;
  bool _DoneDailyLeaderboardShare = false;
  bool _OfflineEarningsRV = true;
  int _SentWeek = 0;
  DateTime _NextReset;  // MinValue = unset, as every date here
  DateTime _NextShareReset;
  DateTime _OutOfEnergy;
  DateTime _OutOfEnergyAds;
  DateTime _LastLoginTime;
  bool _AdOfferAcceptedToday = false;
  DateTime _AdOfferLastReset;
  std::array<bool, 4> _Streaks{};  // login-streak rewards of days 3, 7, 14 and 30
  std::map<Enums::GameTaskType, int> _PlayerTasks;
  std::shared_ptr<GameTracker> _GameTracker;
  std::vector<std::string> _TaskBatch;
  std::vector<std::string> _TasksCompleted;
  std::deque<Enums::Theme> _ThemeQueue;  // world order, front first
  Enums::Rank _CurrentRank = Enums::Rank::Bronze5;
  int _GameLevel = 0;

  // The profile JSON (with the quest position); then rewrites and flushes the preference mirror.
  JsonValue Serialize() const;
  // Applies a profile JSON object, then SetModesData.
  void Deserialize(const JsonValue& node);
  // Reads the preference mirror over the loaded values and recomputes the quest gaps.
  void SetModesData();
  // The reduced object of upgrade, follow, streak, task, statistics and rank members.
  JsonValue GetMetadata() const;
  // Compact JSON of the saved members, without touching the preference store.
  std::string ToString() const;

 private:
  JsonValue BuildJson() const;
};

}  // namespace tuvari
