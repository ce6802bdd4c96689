/*
 * Turns states of the whole interface (home, quest map, shop tab, shutdown notice, round overlay)
 * into sets of panel switches, and keeps the helmet counter, music button and share reward in step
 * with the stored values. Other code reaches it through `inst`, which Awake sets. SetDefaultState
 * and GoHomeOpenShop share LeaveRoundControls, which also clears the quest flag, so that flag has
 * to be read before the call. Preferences go through prefixed keys and are saved at once after a
 * change.
 */
#include "meta/ui_controller.h"

#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/game_controller.h"
#include "meta/home_page.h"
#include "meta/panel.h"
#include "meta/quest_map.h"
#include "meta/scene_changes.h"
#include "meta/share_helmets_text_options.h"
#include "meta/shutdown_message.h"
#include "meta/ui_click.h"
#include "meta/uni_navigation.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_profile.h"
#include "player/preference_keys.h"

namespace tuvari {

Handle<UIController> UIController::inst;

namespace {

// Without a tab bar the request is dropped, so callers need no check of their own.
void SelectTab(int index) {
  if (UniNavigation* navigation = UniNavigation::Instance()) navigation->OnButtonSelected(index);
}

// A preference not yet written reads as 0, so the music counts as on until the player turns it
// off.
int PrefixedInt(std::string_view name) { return PlayerPrefs::GetInt(PreferenceKeys::Prefixed(name), 0); }

}  // namespace

void UIController::Awake() { inst = this; }

void UIController::PlayClick() { PlayUiClick(); }

void UIController::HideSplash() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // A missing profile or an empty user id counts as a shutdown, so either the three home panels
  // show or the notice does, not both.
  const bool shutdown = App::isShutdown || !profile || profile->_tgID.empty();
  SetPanel(_Navigation, !shutdown);
  SetPanel(_Home, !shutdown);
  SetPanel(_Shutdown, shutdown);
  SetPanel(_Currencies, !shutdown);
}

void UIController::ShowHomePanels(bool questMap) {
  SetPanel(_Home, true);
  SetPanel(_Currencies, !questMap);
  SetPanel(QuestMap::MapParent(), questMap);
}

void UIController::LeaveRoundControls() {
  SetPanel(_Navigation, true);
  SetPanel(_Gameplay, false);
  SetPanel(HomeButton, false);
  SetPanel(helmetButton, false);
  // Once this is cleared, the next SetDefaultState goes to the home tab unless quest play has been
  // set again.
  GameConstants::QuestMode::questMode = false;
}

void UIController::SetDefaultState() {
  // Copied first because LeaveRoundControls clears the flag at the end.
  const bool quest = GameConstants::QuestMode::questMode;
  ShowHomePanels(quest);
  SelectTab(quest ? QuestMap::kQuestTab : UniNavigation::kHomeTab);
  LeaveRoundControls();
}

void UIController::GoHomeOpenShop() {
  SetPanel(_Home, true);
  SetPanel(_Currencies, false);
  SetPanel(QuestMap::MapParent(), false);
  LeaveRoundControls();
  // The tab bar switches the currency bar back on only for the home tab, so it stays hidden here.
  SelectTab(UniNavigation::kShopTab);
}

// The in-game buttons sit beside the overlay, not in it, so they go here too.
void UIController::ReturnToMainMenu() {
  SetPanel(_Gameplay, false);
  SetPanel(HomeButton, false);
  SetPanel(helmetButton, false);
  SetPanel(_Navigation, true);
  SetPanel(_Currencies, true);
  SelectTab(UniNavigation::kHomeTab);
  // The delayed call captures a copy of the handle rather than `this`, so it does not depend on
  // the switchboard still existing.
  Handle<GameObject> home = _Home;
  Tweens::DelayedCall(kHomeShowDelay, [home] { SetPanel(home, true); });
}

void UIController::helmetClicked() {
  PlayClick();
  if (GameConstants::helmetsCount <= 0) {
    StopRoundAndOpenShop();
    return;
  }
  // With a helmet already on, the press ends here, before a second one is taken from the count.
  if (GameConstants::helmetOn != 0) return;
  GameConstants::helmetOn = 1;
  GameConstants::SaveHelmetOnState();
  GameConstants::UpdateHelmetCount(-1);
  UpdateHelmetText();
  // Raised last, so listeners find helmetOn at 1 and the counter text already redrawn.
  EquipHelmet.Raise();
}

// The round ends without death bookkeeping: the flag goes off and OnStop is raised.
void UIController::StopRoundAndOpenShop() {
  if (GameController* round = GameController::inst.Get()) {
    round->SetIsGamePlaying(false);
    GameController::OnStop.Raise();
  }
  // The component may be gone when the scene has loaded; the handle then tests false and nothing
  // happens.
  Handle<UIController> self(this);
  SceneChanges::Load("Home", [self] {
    if (self) self->GoHomeOpenShop();
  });
}

void UIController::PutOnHelmet() {
  if (EquipHelmet) EquipHelmet.Raise();
}

void UIController::UpdateHelmetText() {
  if (!_helmetCounterText) return;
  const int count = GameConstants::helmetsCount;
  _helmetCounterText->SetText(count <= 0 ? "0" : std::to_string(count));
}

void UIController::musicPressed() {
  const std::string key = PreferenceKeys::Prefixed(PreferenceKeys::musicOff);
  HomePage* home = homePage.Get();
  // The preference stores "off": a press at 1 writes 0 and starts the music, a press at 0 writes 1
  // and stops it. Without a home page the preference still changes.
  if (PlayerPrefs::GetInt(key, 0) == 1) {
    PlayerPrefs::SetInt(key, 0);
    if (home) home->StartMusic();
  } else {
    PlayerPrefs::SetInt(key, 1);
    if (home) home->StopMusic();
  }
  PlayerPrefs::Save();
  // Reads the preference back, so it has to come after the new value is set.
  SetMusicSpriteState();
}

void UIController::SetMusicSpriteState() {
  // When the music is off this also mutes the home page; when it is on only the sprite changes,
  // and starting the music is left to musicPressed.
  const bool off = PrefixedInt(PreferenceKeys::musicOff) != 0;
  if (musicImage) musicImage->SetSprite(off ? musicOff : musicOn);
  if (off)
    if (HomePage* home = homePage.Get()) home->MuteMusic();
}

void UIController::OrientationWrong(bool show) {
  // Closing the notice sets the scale to 1, whatever it was before the notice opened.
  Time::SetTimeScale(show ? 0.0f : 1.0f);
  SetPanel(_OrientationWrong, show);
}

void UIController::GenericPopup(const std::string& titleText, const std::string& descText) {
  if (_GenericPopupTitle) _GenericPopupTitle->SetText(titleText);
  if (_GenericPopupDescription) _GenericPopupDescription->SetText(descText);
  SetPanel(_GenericPopup, true);
}

void UIController::OpenGameplay(bool /*showCoin*/) { SetPanel(_Gameplay, true); }

void UIController::EggEarnings(EggRewardType type) {
  SetPanel(_GameplayUI, false);
  // The type is set before the panel is switched on, so code that runs as the screen is enabled
  // already finds it.
  if (_StreakEarning)
    if (auto* screen = _StreakEarning->GetComponent<StreakScreen>()) screen->rewardType = type;
  SetPanel(_StreakEarning, true);
}

// The flag is read before anything is granted, so the reward comes once per installation.
void UIController::ShareSuccessful() {
  const std::string key = PreferenceKeys::Prefixed(PreferenceKeys::firstShareDone);
  if (PlayerPrefs::GetInt(key, 0) != 0) return;
  SetPanel(shareRewardPanel, true);
  GameConstants::UpdateHelmetCount(2);
  PlayerPrefs::SetInt(key, 1);
  PlayerPrefs::Save();
  if (ShareHelmetsTextOptions* options = shareHelmetsTextOptions.Get()) options->SetShareHelmets();
}

void UIController::DisableShareRewardPanel() {
  PlayClick();
  SetPanel(shareRewardPanel, false);
}

void UIController::ShowShutdownNotice(const std::string& message) {
  // The message is written before the panel shows, so no earlier text appears first.
  if (_Shutdown)
    if (auto* notice = _Shutdown->GetComponentInChildren<ShutdownMessage>(true)) notice->Show(message);
  SetPanel(_Shutdown, true);
}

}  // namespace tuvari
