#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_order.h"
#include "engine/ui/ui_event_system.h"
#include "foundation/object_pool.h"
#include "engine/render/camera.h"
#include "gameplay/ai.h"
#include "gameplay/game_controller.h"
#include "gameplay/game_mode_controller.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/round_hooks.h"
#include "gameplay/score_controller.h"
#include "meta/home_page.h"
#include "meta/login_streak.h"
#include "meta/meta_hooks.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/config.h"
#include "player/game_constants.h"
#include "player/game_tracker.h"
#include "player/local_save.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"
#include "player/stats.h"
#include "scenes/build_order.h"
#include "services/advert_service.h"
#include "services/analytics_service.h"
#include "services/api_manager.h"
#include "services/crash_reporter.h"
#include "services/local_analytics_service.h"
#include "services/service_hooks.h"
#include "tests/support/recording_analytics.h"
#include "tests/support/temp_dir.h"

namespace tuvari::test {

// Every piece of process-wide state the game touches, back to a fresh start.
inline void ResetGameState(Settings settings = Settings::Defaults()) {
  PlayerPrefs::InstallInMemory();
  Settings::Install(std::move(settings));
  GameConstants::ResetToStartValues();
  App::ResetStatics();
  PlayerHooks::Reset();
  ServerClock::Reset();
  ServiceHooks::Reset();
  RoundHooks::Reset();
  MetaHooks::Reset();
  GameController::ResetStatics();
  ObjectPooling::OnCompletelyLoaded.Clear();
  Config::_Speed = 7.95f;
  Rivals::Pipes::up = false;
  AI::ResetStatics();
  CrashReporter::Reset();
  AdvertService::Install(nullptr);
  AnalyticsService::Install(nullptr);
  Random::InitState(7);
  HomePage::featherPerMinute = 0;
  Log::ClearHistory();
}

// A session from launch through the game's build order, its data folder
// (screenshots) in a temporary folder.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() {
    ResetGameState();
    DataDirectory::SetOverride(DataFolder());
  }
  ~SessionTest() override {
    ResetGameState();
    DataDirectory::SetOverride({});
  }
  std::filesystem::path DataFolder() const { return tempFolder.Path() / "data"; }

  // Installs analytics that remember events and answers these remote values (a JSON object).
  void UseRemoteConfig(const std::string& overrides = "{}") {
    analytics = testing::InstallRecordingAnalytics(overrides);
  }
  // A player past the first launch, saved on the device before the game starts.
  static void StoreReturningPlayer(float feathers, float ratePerMinute) {
    PlayerProfile stored;
    stored._FirstCrack = false;
    stored._Feathers = feathers;
    stored._FeatherRatePerMinute = ratePerMinute;
    LocalSaveFunctions::Save({{App::kProfileKey, Json::Write(stored.Serialize())}});
  }
  // Launches the game with its build order.
  void Launch() {
    if (!analytics) UseRemoteConfig();
    engine.SetScreenSize(screenWidth, screenHeight);
    events = &UiEventSystem::Install(engine);
    BuildOrder::Register(engine);
    engine.Scenes().sceneLoaded.Add([this](const Scene& s) {
      loads.push_back(s.GetName());
      loadTimes.push_back(engine.GetTime().gameTime);
    });
    engine.Scenes().LoadScene(0);
    engine.StepFrames(2);
    engine.SendApplicationFocus(true);
  }
  // Steps frame by frame until done() or the seconds run out; true when done.
  bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
    const double end = engine.GetTime().realTime + seconds;
    while (!done() && engine.GetTime().realTime < end) engine.Step();
    return done();
  }
  // Launches with the game's own scenes, the remote values given, and waits for the home screen.
  bool LaunchHome(const std::string& remoteValues = "{}") {
    UseRemoteConfig(remoteValues);
    Launch();
    return ReachHome() && Settle();
  }
  bool ReachHome() {
    return StepUntil([] {
      UIController* ui = UIController::inst.Get();
      return ui && ui->_Home && ui->_Home->ActiveInHierarchy();
    });
  }
  // Steps until the scene is active and its load callback has run.
  bool ReachScene(const std::string& name, double seconds = 10) {
    return StepUntil([this, name] { return ActiveScene() == name; }, seconds) && Settle();
  }
  // Waits until the cloud overlay has gone after a scene change.
  bool Settle() {
    return StepUntil([this] { return !engine.Find("CloudTransition"); });
  }
  std::string ActiveScene() { return engine.Scenes().GetActiveScene().GetName(); }
  UIController& Ui() { return *UIController::inst; }
  static bool Shown(const Handle<GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }
  bool ObjectShown(const char* name) { return engine.Find(name) != nullptr; }
  static PlayerProfile& Profile() { return *App::m_PlayerProfile; }
  // The backend's user record arriving, with this many referred friends of that handle added.
  static void ReceiveUser(ApiManager::User user, int friends = 0, const std::string& handle = "@friend") {
    for (int i = 0; i < friends; ++i) user.referred_users.push_back({"id" + std::to_string(i), handle});
    ApiManager* api = ApiManager::Instance();
    api->userData = std::move(user);
    api->gotUserData.Raise();
  }
  // The login streak at `days` in a row: the days up to yesterday, then today's
  // login counted with the server clock set. True once the streak reads so.
  bool LoginStreakOf(int days) {
    ServerClock::server_time_utc = DateTime::Of(2024, 5, 10, 9);
    auto stat = std::make_shared<LoginStreakStat>();
    stat->Value = days - 1;
    stat->LastPlayed = DateTime::Of(2024, 5, 9);
    Profile()._GameTracker->Stats[StatType::LoginStreak] = stat;
    Profile()._GameTracker->IncrementStat(StatType::LoginStreak);
    return StepUntil([days] { return LoginStreak::Days() == days; }, 1);
  }
  // A fresh player's earn tab is locked; the tab bar reads the unlock when it is shown again.
  void UnlockEarnTab() {
    App::m_PlayerProfile->_EarnUnlocked = true;
    Ui()._Navigation->SetActive(false);
    Ui()._Navigation->SetActive(true);
  }
  // Where the named canvas comes in the drawing of the frame; -1 when not drawn.
  int DrawPlace(const std::string& name) {
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder(engine);
    for (size_t i = 0; i < canvases.size(); ++i)
      if (canvases[i]->GetGameObject().GetName() == name) return static_cast<int>(i);
    return -1;
  }
  bool Click(const char* name) { return events->ClickNamed(name); }
  bool Press(const char* name) { return events->PressNamed(name); }
  bool Release(const char* name) { return events->ReleaseNamed(name); }
  // A finger's press and release at a screen pixel, hit-tested as the player's
  // taps are (a named click reaches its object under any cover).
  void TapAt(Vector2 screen) {
    InputSystem& input = *engine.GetSystem<InputSystem>();
    input.QueuePointer(PointerPhase::Down, screen);
    input.QueuePointer(PointerPhase::Up, screen);
  }
  // A tap on the play button, then the frames until the round's scene is up.
  bool PlayClassic() {
    if (!Press("PlayButton") || !Release("PlayButton")) return false;
    return ReachScene("Trophy");
  }
  void Die(int score) {
    ScoreController::Instance()->SetScore(score);
    GameController::inst->GameOver(Enums::DeathType::Fall, 1);
  }
  int Loaded(const std::string& name) const {
    int n = 0;
    for (const std::string& s : loads) n += s == name;
    return n;
  }
  static bool Logged(const std::string& text) {
    for (const LogMessage& line : Log::History())
      if (line.message.find(text) != std::string::npos) return true;
    return false;
  }
  bool EventLogged(const std::string& name, const std::string& key = "", const std::string& value = "") const {
    for (const auto& e : analytics->events) {
      if (e.name != name) continue;
      if (key.empty()) return true;
      auto it = e.params.find(key);
      if (it != e.params.end() && std::get<std::string>(it->second) == value) return true;
    }
    return false;
  }

  testing::TempDir tempFolder;
  Engine engine;
  // The phone's screen at launch, pixels.
  int screenWidth = 540;
  int screenHeight = 960;
  UiEventSystem* events = nullptr;
  LocalAnalyticsService* analytics = nullptr;
  std::vector<std::string> loads;
  std::vector<double> loadTimes;
};

}  // namespace tuvari::test
