/*
 * Runs a load, show and reload cycle on the current AdvertService, which reports back through the
 * listener interfaces this component implements. Awake starts the initialisation and picks the ad
 * unit; a completed initialisation starts a load, and so does the end or failure of a show.
 * isAdLoaded joins the two halves: the load callbacks write it, and ShowAd reads it to choose
 * between showing and loading.
 */
#include "services/ads_manager.h"

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "player/game_constants.h"

namespace tuvari {

AdsManager::AdsManager()
    : _androidGameId(Settings::Current().advertGameIdAndroid),
      _iOSGameId(Settings::Current().advertGameIdIos),
      _testMode(Settings::Current().advertTestMode) {}

void AdsManager::Awake() {
  InitializeAds();
  _adUnitId = _onIPhone ? _iOsAdUnitId : _androidAdUnitId;
}

void AdsManager::OnDestroy() {
  AdvertService& service = AdvertService::Current();
  // CancelCallbacks compares plain addresses as const void*, and each listener base has its own
  // address inside this object. The casts give the same pointers that Initialize, Load and Show
  // received; a bare `this` could match none of them.
  service.CancelCallbacks(static_cast<AdvertInitializationListener*>(this));
  service.CancelCallbacks(static_cast<AdvertLoadListener*>(this));
  service.CancelCallbacks(static_cast<AdvertShowListener*>(this));
}

void AdsManager::InitializeAds() {
  _gameId = _androidGameId;
  AdvertService& service = AdvertService::Current();
  // If the service is already initialised, no completion callback is requested here, so loading
  // waits for a LoadAd call, such as the one ShowAd makes while isAdLoaded is false.
  if (!service.IsInitialized() && service.IsSupported()) service.Initialize(_gameId, _testMode, this);
}

void AdsManager::LoadAd() {
  AdvertService& service = AdvertService::Current();
  if (!service.IsInitialized() || !service.IsSupported()) {
    Log::Error("Ads are not initialized or supported.");
    return;
  }
  Log::Info("Loading Ad: " + _adUnitId);
  service.Load(_adUnitId, this);
}

void AdsManager::ShowAd() {
  if (GameConstants::hasAdsRemoved == 1) {
    Log::Info("Ads removed: the advert is skipped.");
    return;
  }
  if (isAdLoaded) {
    Log::Info("Showing Ad: " + _adUnitId);
    AdvertService::Current().Show(_adUnitId, this);
    return;
  }
  Log::Info("Ad not loaded. Attempting to load.");
  LoadAd();
}

void AdsManager::OnInitializationComplete() {
  Log::Info("Advert service initialization complete.");
  LoadAd();
}

void AdsManager::OnInitializationFailed(AdvertInitializationError error, const std::string& message) {
  Log::Info("Advert service initialization failed: " + std::string(NameOf(error)) + " - " + message);
}

void AdsManager::OnAdLoaded(const std::string& adUnitId) {
  // Reports about other ad units are dropped, so isAdLoaded speaks for _adUnitId alone.
  if (adUnitId != _adUnitId) return;
  isAdLoaded = true;
  Log::Info("Ad Loaded Successfully: " + _adUnitId);
}

void AdsManager::OnAdFailedToLoad(const std::string& adUnitId, AdvertLoadError error, const std::string& message) {
  if (adUnitId != _adUnitId) return;
  isAdLoaded = false;
  Log::Error("Error loading Ad Unit " + adUnitId + ": " + std::string(NameOf(error)) + " - " + message);
  // Each failed load schedules another attempt, with no limit on their number; the delay spaces
  // them 5 game seconds apart.
  Invoke("LoadAd", kLoadRetryDelay, [this] { LoadAd(); });
}

void AdsManager::OnShowFailure(const std::string& adUnitId, AdvertShowError error, const std::string& message) {
  Log::Error("Error showing Ad Unit " + adUnitId + ": " + std::string(NameOf(error)) + " - " + message);
  // Cleared before reloading, so a ShowAd call made while the load is pending asks for a load
  // instead of showing.
  isAdLoaded = false;
  LoadAd();
}

void AdsManager::OnShowStart(const std::string& adUnitId) { Log::Info("Ad started: " + adUnitId); }

void AdsManager::OnShowClick(const std::string& adUnitId) { Log::Info("Ad clicked: " + adUnitId); }

void AdsManager::OnShowComplete(const std::string& adUnitId, AdvertShowCompletionState state) {
  Log::Info("Ad completed: " + adUnitId + " - Completion State: " + std::string(NameOf(state)));
  LoadAd();
}

}  // namespace tuvari
