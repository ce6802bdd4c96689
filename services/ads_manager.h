#pragma once
#include <string>

#include "foundation/singleton_component.h"
#include "services/advert_service.h"

namespace tuvari {

// Interstitial adverts: initialises the advert service when created, keeps
// one interstitial loaded, shows it on request and loads the next after
// every show. Once adverts were removed every show request is a logged skip.
// Failures are logged and absorbed; the game never waits for an advert.
class AdsManager : public SingletonComponent<AdsManager>,
                   public AdvertInitializationListener,
                   public AdvertLoadListener,
                   public AdvertShowListener {
 public:
  static constexpr float kLoadRetryDelay = 5;  // game seconds after a failed load

  std::string _androidGameId;  // "advert_game_id_android": used on every platform
  std::string _iOSGameId;      // "advert_game_id_ios": never used
  bool _testMode = true;       // "advert_test_mode"
  std::string _gameId;
  std::string _androidAdUnitId = "Interstitial_Android";
  std::string _iOsAdUnitId = "Interstitial_iOS";
  std::string _adUnitId;
  bool isAdLoaded = false;
  // The device is an iPhone (set by the platform; never on the desktop).
  bool _onIPhone = false;

  AdsManager();

  void ShowAd();
  void LoadAd();
  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(AdvertInitializationError error, const std::string& message) override;
  void OnAdLoaded(const std::string& adUnitId) override;
  void OnAdFailedToLoad(const std::string& adUnitId, AdvertLoadError error, const std::string& message) override;
  void OnShowFailure(const std::string& adUnitId, AdvertShowError error, const std::string& message) override;
  void OnShowStart(const std::string& adUnitId) override;
  void OnShowClick(const std::string& adUnitId) override;
  void OnShowComplete(const std::string& adUnitId, AdvertShowCompletionState state) override;

 protected:
  // Replaces the singleton registration: the instance is always found by search.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace tuvari
