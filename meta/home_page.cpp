/*
 * Drives the home screen: its counters, music, idle object and periodic energy check. Awake hooks
 * the page to scene loads and user data, and OnEnable sets up each showing, including the time
 * loop that lasts until the screen is hidden. featherPerMinute, despite its name, is the running
 * total behind the counter text; the rate itself comes from CurrencyPerMinute and goes to
 * _FeatherAmount.
 */
#include "meta/home_page.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/audio_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "gameplay/game_mode_controller.h"
#include "meta/currency_per_minute.h"
#include "meta/earn_page.h"
#include "meta/offline_earnings_manager.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/daily_timer.h"
#include "player/player_profile.h"
#include "player/preference_keys.h"
#include "services/api_manager.h"

namespace tuvari {
namespace {

void WriteText(const Handle<Text>& text, const std::string& value) {
  if (Text* label = text.Get()) label->SetText(value);
}

std::string CounterText() { return ExtensionMethods::FormatScoreThreeDecimal(HomePage::featherPerMinute) + HomePage::kFeatherIcon; }

}  // namespace

void HomePage::Awake() {
  SetInstance();
  Handle<GameObject> own(&GetGameObject());
  GetEngine().Scenes().sceneLoaded.Add(
      [this, own](const Scene& scene) {
        // Loading the first game scene hides this page and the navigation; other scenes leave both
        // as they are.
        if (scene.GetBuildIndex() != kFirstGameSceneIndex) return;
        SetPanel(own, false);
        SetPanel(_Navigation, false);
      },
      this);
  if (EarnPage* earn = _EarnPage.Get()) earn->BuildTaskListLogged();
  WriteText(_FeatherCounter, CounterText());
  if (ApiManager* api = ApiManager::Instance()) api->gotUserData.Add(this, &HomePage::UpdateFeathers);
}

void HomePage::OnEnable() {
  if (GameModeController* modes = _gameModeController.Get()) modes->_lastSelectedGameMode = TGameMode::Classic;
  // Made once and kept across showings; DestroyIdle empties the handle, and the next showing then
  // builds a new one.
  if (!idleStuff && idlePrefab) {
    idleStuff = GetEngine().Instantiate(idlePrefab);
    idleStuff->SetActive(true);
  }
  SetPanel(_RoadMapBtn, true);
  // Any nonzero value means off, and a missing entry reads as 0, so music plays by default.
  if (PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::musicOff), 0) != 0)
    MuteMusic();
  else
    FadeMusic(kMusicVolume);
  const bool counters = CountersVisible();
  ShowCounters(counters);
  // The loop is hosted here, so hiding the screen ends it; the next showing starts a new one.
  if (counters) StartCoroutine(FetchServerTimeRoutine());
  UpdateFeathersPerMinute();
}

// The frame after creation: the offline-earnings check, then the day's login.
void HomePage::Start() { FirstStart().Forget(); }

Task<void> HomePage::FirstStart() {
  // Awaited so that the login streak is counted only after the offline check has finished; without
  // a manager it is counted right away.
  if (OfflineEarningsManager* offline = OfflineEarningsManager::Instance()) co_await offline->HandlePlayerLogin();
  // The streak statistic itself decides whether a new day has begun.
  if (PlayerProfile* profile = App::m_PlayerProfile.get())
    if (profile->_GameTracker) profile->_GameTracker->IncrementStat(StatType::LoginStreak);
}

bool HomePage::CountersVisible() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // With _FirstCrack set, the feathers must exceed the threshold, and a balance exactly at it
  // still hides the counters; with it clear, the balance does not matter.
  return profile && (!profile->_FirstCrack || profile->_Feathers > kCountersFeatherThreshold);
}

void HomePage::ShowCounters(bool show) {
  if (Text* amount = _FeatherAmount.Get()) amount->GetGameObject().SetActive(show);
  if (Text* counter = _FeatherCounter.Get()) counter->GetGameObject().SetActive(show);
}

Routine HomePage::FetchServerTimeRoutine() {
  while (true) {
    // Not awaited, so a slow server answer can't hold up the loop's timing.
    FetchAndProcessServerTime().Forget();
    co_await NextFrame{};
    co_await WaitForSeconds{kTimeLoopSeconds};
  }
}

// Only the energy checks: the daily gift and share belong to the earn page's loops.
Task<void> HomePage::FetchAndProcessServerTime() {
  if (ApiManager* api = ApiManager::Instance()) co_await api->FetchCurrentTimeNow();
  // Placed after the await so that the checks come once the fetch has ended; without an API
  // manager they run at once.
  DailyTimer::TimeRemainingUntilNextEnergy();
  DailyTimer::CheckIfPassedEnergyTime();
}

// Rewrites both texts without adding income, so repeated backend answers don't raise the total.
void HomePage::UpdateFeathers() {
  WriteText(_FeatherCounter, CounterText());
  UpdateFeathersPerMinute();
}

void HomePage::UpdateFeathersPerMinute() {
  WriteText(_FeatherAmount, ExtensionMethods::FormatScoreThreeDecimal(CurrencyPerMinute::IdleRate()) + kPerMinute);
}

void HomePage::UpdateFeatherCounter() {
  // Each call adds one step of idle income to the total; without the instance the text is
  // rewritten from the unchanged total.
  if (CurrencyPerMinute* idle = CurrencyPerMinute::Instance()) featherPerMinute += idle->GetCurrencyPerMinute();
  WriteText(_FeatherCounter, CounterText());
}

void HomePage::Update() {
  if (!Input::GetKeyDown(KeyCode::G)) return;
  if (++gg >= kWipePresses) WipePreferences();
}

// A developer reset: every preference entry goes and the shutdown notice covers the game.
void HomePage::WipePreferences() {
  PlayerPrefs::DeleteAll();
  if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_Shutdown, true);
}

void HomePage::FadeMusic(float volume) {
  AudioSource* music = _Music.Get();
  if (!music) return;
  // Ends a fade still running, or two tweens would set the volume against each other.
  Tweens::Kill(music);
  Tweens::Fade(*music, volume, kMusicFadeSeconds);
}

void HomePage::StopMusic() { FadeMusic(0); }

void HomePage::StartMusic() { FadeMusic(kMusicVolume); }

void HomePage::MuteMusic() {
  AudioSource* music = _Music.Get();
  if (!music) return;
  // Without this, a running fade would bring the volume back up after it is set to 0.
  Tweens::Kill(music);
  music->SetVolume(0);
}

void HomePage::DestroyIdle() {
  if (GameObject* idle = idleStuff.Get()) GetEngine().Destroy(idle);
  idleStuff.Reset();
}

void HomePage::TryPlay() {
  if (GameModeController* modes = _gameModeController.Get()) modes->RestartGame();
}

// The volume is not touched, so a muted page stays silent when the music starts again.
void HomePage::OnApplicationPause(bool paused) {
  AudioSource* music = _Music.Get();
  if (!music) return;
  if (paused)
    music->Stop();
  else
    music->Play();
}

}  // namespace tuvari
