/*
 * Drives the adverts manager against a scripted service that notes its calls as text, and compares
 * those calls and the log with what a load, a show or a failure should lead to. While autoRespond
 * is on, the service answers by itself in the following frames; tests turn it off to hold the
 * manager in one state and pass it the callbacks by hand. Create just builds the manager, while
 * Ready also lets it load and then clears the log and the calls, so that counts start from zero.
 */
#include "services/ads_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "services/scripted_advert_service.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

class AdsManagerTest : public testing::ServicesTest {
 protected:
  // Settings and service are in place before any manager exists, because creating one already
  // sends the initialisation with the game id. The two ids differ so that a test can tell which
  // one was used.
  AdsManagerTest() {
    Settings settings = Settings::Current();
    settings.advertGameIdAndroid = "5550001";
    settings.advertGameIdIos = "5550002";
    Settings::Install(settings);
    auto owned = std::make_unique<ScriptedAdvertService>();
    service = owned.get();
    AdvertService::Install(std::move(owned));
  }

  AdsManager* Create(bool onIPhone = false) {
    AdsManager* ads = nullptr;
    engine.Build([&] {
      ads = engine.CreateObject("Ads")->AddComponent<AdsManager>();
      // Set within the same Build as the component: when Create returns, the ad unit has already
      // been chosen by this flag, so setting it later would have no effect on that choice.
      ads->_onIPhone = onIPhone;
    });
    return ads;
  }
  // Created, initialised and loaded by the stand-in.
  AdsManager* Ready() {
    AdsManager* ads = Create();
    engine.StepFrames(3);
    // EXPECT, not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(ads->isAdLoaded);
    Log::ClearHistory();
    service->calls.clear();
    return ads;
  }

  ScriptedAdvertService* service = nullptr;
};

TEST_F(AdsManagerTest, CreationInitialisesThenLoadsOneInterstitial) {
  AdsManager* ads = Create();
  // The whole list is compared, which also shows that no load is sent before the initialisation
  // has been answered.
  EXPECT_EQ(service->calls, std::vector<std::string>{"Initialize 5550001 test"});
  EXPECT_EQ(ads->_adUnitId, "Interstitial_Android");
  EXPECT_EQ(AdsManager::Instance(), ads) << "found by search";
  engine.StepFrames(3);
  EXPECT_EQ(service->calls, (std::vector<std::string>{"Initialize 5550001 test", "Load Interstitial_Android"}));
  EXPECT_TRUE(ads->isAdLoaded);
  EXPECT_EQ(testing::LogTexts(), (std::vector<std::string>{"Advert service initialization complete.",
                                                            "Loading Ad: Interstitial_Android",
                                                            "Ad Loaded Successfully: Interstitial_Android"}));
}

TEST_F(AdsManagerTest, OnAnIPhoneTheUnitChangesButNotTheGameId) {
  AdsManager* ads = Create(true);
  EXPECT_EQ(ads->_adUnitId, "Interstitial_iOS");
  EXPECT_EQ(ads->_gameId, "5550001");
}

TEST_F(AdsManagerTest, RemovedAdvertsAreSkippedEvenWhenLoaded) {
  AdsManager* ads = Ready();
  // Set after the load, so the skip must come from a check made at the time of showing.
  GameConstants::hasAdsRemoved = 1;
  ads->ShowAd();
  engine.StepFrames(2);
  EXPECT_TRUE(service->calls.empty());
  EXPECT_EQ(testing::LogTexts(), std::vector<std::string>{"Ads removed: the advert is skipped."});
}

TEST_F(AdsManagerTest, AShowBeforeTheLoadOnlyLoads) {
  service->autoRespond = false;
  AdsManager* ads = Create();
  // Marks the service as ready without the completion callback. That callback would have started a
  // load of its own, and the single load counted below has to be the one ShowAd asks for.
  service->SetInitialized(true);
  ads->ShowAd();
  EXPECT_EQ(service->CountCalls("Load"), 1);
  EXPECT_EQ(service->CountCalls("Show"), 0);
  EXPECT_TRUE(testing::Logged(LogType::Info, "Ad not loaded. Attempting to load."));
  ads->OnAdLoaded("Interstitial_Android");
  EXPECT_EQ(service->CountCalls("Show"), 0) << "the request is not remembered";
}

TEST_F(AdsManagerTest, TwoShowsAfterOneLoadBothShowAndEachCompletionLoadsAgain) {
  AdsManager* ads = Ready();
  ads->ShowAd();
  // No frame passes between the two calls. The first show does not use up the loaded state, so the
  // second goes through as well.
  ads->ShowAd();
  EXPECT_EQ(service->CountCalls("Show"), 2);
  engine.StepFrames(2);
  EXPECT_TRUE(testing::Logged(LogType::Info, "Ad started: Interstitial_Android"));
  EXPECT_TRUE(
      testing::Logged(LogType::Info, "Ad completed: Interstitial_Android - Completion State: COMPLETED"));
  // Ready cleared the first load from the list, so these two come from the two completions.
  EXPECT_EQ(service->CountCalls("Load"), 2);
}

TEST_F(AdsManagerTest, AFailedLoadOfOurUnitRetriesAfterFiveSecondsOfGameTime) {
  service->autoRespond = false;
  AdsManager* ads = Create();
  service->SetInitialized(true);
  // Forced on, so that the failure visibly turns it off.
  ads->isAdLoaded = true;
  ads->OnAdFailedToLoad("Interstitial_Android", AdvertLoadError::NoFill, "no fill");
  EXPECT_FALSE(ads->isAdLoaded);
  EXPECT_TRUE(testing::Logged(LogType::Error, "Error loading Ad Unit Interstitial_Android: NO_FILL - no fill"));

  // With a time scale of 0, ten seconds of stepping add nothing to game time, and the five seconds
  // of the retry do not begin to run down.
  Time::SetTimeScale(0);
  engine.StepSeconds(10);
  EXPECT_EQ(service->CountCalls("Load"), 0) << "the retry counts game time";
  Time::SetTimeScale(1);
  // 4.8 seconds stay short of the five and 0.4 more make 5.2, which leaves a margin of 0.2 on each
  // side for the length of a frame.
  engine.StepSeconds(4.8);
  EXPECT_EQ(service->CountCalls("Load"), 0);
  engine.StepSeconds(0.4);
  EXPECT_EQ(service->CountCalls("Load"), 1);
}

TEST_F(AdsManagerTest, CallbacksForAnotherUnitChangeNothing) {
  service->autoRespond = false;
  AdsManager* ads = Create();
  service->SetInitialized(true);
  ads->isAdLoaded = true;
  ads->OnAdFailedToLoad("Rewarded_Android", AdvertLoadError::Timeout, "late");
  ads->OnAdLoaded("Rewarded_Android");
  EXPECT_TRUE(ads->isAdLoaded);
  // Longer than the five seconds of a retry, so one wrongly planned for the other unit would show
  // up as a load.
  engine.StepSeconds(6);
  EXPECT_EQ(service->CountCalls("Load"), 0);
  EXPECT_FALSE(testing::LoggedStarting(LogType::Error, "Error loading"));
}

TEST_F(AdsManagerTest, AFailedShowLoadsAtOnce) {
  AdsManager* ads = Ready();
  service->autoRespond = false;
  ads->OnShowFailure("Interstitial_Android", AdvertShowError::NotReady, "busy");
  EXPECT_FALSE(ads->isAdLoaded);
  EXPECT_TRUE(testing::Logged(LogType::Error, "Error showing Ad Unit Interstitial_Android: NOT_READY - busy"));
  // Counted without a step in between: the load is sent from within the callback, not after a wait
  // as it is for a failed load.
  EXPECT_EQ(service->CountCalls("Load"), 1);
  ads->OnShowClick("Interstitial_Android");
  EXPECT_TRUE(testing::Logged(LogType::Info, "Ad clicked: Interstitial_Android"));
}

TEST_F(AdsManagerTest, AFailedInitialisationLeavesNoAdverts) {
  service->autoRespond = false;
  AdsManager* ads = Create();
  ads->OnInitializationFailed(AdvertInitializationError::InvalidArgument, "bad id");
  EXPECT_TRUE(testing::Logged(LogType::Info, "Advert service initialization failed: INVALID_ARGUMENT - bad id"));
  ads->ShowAd();
  EXPECT_TRUE(testing::Logged(LogType::Error, "Ads are not initialized or supported."));
  // Without an initialised service ShowAd stops at the error; it does not fall back to loading as
  // it does when just the advert is missing.
  EXPECT_EQ(service->CountCalls("Load"), 0);
}

TEST_F(AdsManagerTest, AnUnsupportedServiceIsNeverInitialised) {
  service->supported = false;
  Create();
  EXPECT_EQ(service->CountCalls("Initialize"), 0);
}

TEST_F(AdsManagerTest, ADestroyedManagerGetsNoLateCallbacks) {
  AdsManager* ads = Create();
  // Destroyed while the answer to the initialisation is still due. Had it arrived, the manager
  // would have sent a load.
  engine.DestroyImmediate(ads);
  engine.StepFrames(3);  // the initialisation answer was due; ASan would catch a late call
  EXPECT_EQ(service->CountCalls("Load"), 0);
}

}  // namespace
}  // namespace tuvari
