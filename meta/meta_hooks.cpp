/*
 * Fills the hook slots through which player, service, round, launcher, menu and widget code
 * reaches the home screens. The handlers capture nothing and look up their target when called, so
 * Install can run before the interface exists. A call that finds no target does nothing or logs an
 * error, and gives false or null where a result is due. Switchboard is the shared way to the UI
 * controller and its panels. Reset is the counterpart of Install for teardown.
 */
#include "meta/meta_hooks.h"

#include "engine/platform/log.h"
#include "foundation/service_root.h"
#include "foundation/widget_hooks.h"
#include "gameplay/game_mode_controller.h"
#include "gameplay/menu_hooks.h"
#include "gameplay/round_hooks.h"
#include "meta/egg_reward_controller.h"
#include "meta/home_page.h"
#include "meta/meta_services.h"
#include "meta/news_controller.h"
#include "meta/panel.h"
#include "meta/quest_map.h"
#include "meta/rank_system.h"
#include "meta/ui_click.h"
#include "meta/ui_controller.h"
#include "meta/upgrade_manager.h"
#include "player/app.h"
#include "player/player_hooks.h"
#include "services/ads_manager.h"
#include "services/device_active.h"
#include "services/firebase_manager.h"
#include "services/service_hooks.h"

namespace tuvari {
namespace {

// Asked again in each handler that needs it instead of being kept, as the result is null while no
// UI controller exists.
UIController* Switchboard() { return UIController::inst.Get(); }

void InstallPlayerHooks() {
  PlayerHooks::updateHelmetText = [] {
    if (UIController* ui = Switchboard()) ui->UpdateHelmetText();
  };
}

void InstallServiceHooks() {
  ServiceHooks::hideProcessingPanel = [] {
    if (UIController* ui = Switchboard()) SetPanel(ui->_Processing, false);
  };
  ServiceHooks::isDevicePromptActive = [] {
    UIController* ui = Switchboard();
    if (!ui || !ui->_DeviceActive) return false;
    auto* prompt = ui->_DeviceActive->GetComponentInChildren<DeviceActive>(true);
    // When the panel holds a DeviceActive component, that object's visibility decides; the panel's
    // own visibility is the fallback when none is found.
    return prompt ? prompt->GetGameObject().ActiveInHierarchy() : IsPanelShown(ui->_DeviceActive);
  };
  ServiceHooks::showShutdownNotice = [](const std::string& message) {
    if (UIController* ui = Switchboard()) ui->ShowShutdownNotice(message);
  };
  ServiceHooks::shareSuccessful = [] {
    if (UIController* ui = Switchboard()) ui->ShareSuccessful();
  };
  ServiceHooks::showNavigation = [] {
    if (UIController* ui = Switchboard()) SetPanel(ui->_Navigation, true);
  };
  ServiceHooks::loadNews = [] {
    if (NewsController* news = NewsController::Instance()) news->Load();
  };
}

void InstallRoundHooks() {
  RoundHooks::promoteToNextRank = [](int runScore) {
    RankSystem* ranks = RankSystem::Instance();
    // Without a rank system the answer is false, and the error log is what shows why.
    if (!ranks) {
      Log::Error("MetaHooks: no rank system to promote with");
      return false;
    }
    return ranks->PromoteToNextRank(runScore);
  };
  RoundHooks::showRankUpScreen = [] {
    if (UIController* ui = Switchboard()) SetPanel(ui->_RankUpScreen, true);
  };
  RoundHooks::showRewardWindow = [](bool isWin) {
    // This controller is reached through the service root, so the reward window does not depend on
    // Switchboard.
    Context* context = Context::Instance.Get();
    if (EggRewardController* hand = context ? context->GetEggRewardController() : nullptr)
      hand->ShowRewardWindow(isWin);
    else
      Log::Error("MetaHooks: no after-run controller on the service root");
  };
  RoundHooks::showTrophyEarnings = [] {
    if (UIController* ui = Switchboard()) ui->EggEarnings(EggRewardType::Trophy);
  };
  RoundHooks::showAd = [] {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAd();
  };
  RoundHooks::sendMetadata = [] { MetaServices::SendMetadata(); };
  RoundHooks::equipHelmetEvent = []() -> Event<>* {
    UIController* ui = Switchboard();
    // Points to the controller's own event, or is null without a controller: the caller has to
    // test it before subscribing and must not use it once the controller is gone.
    return ui ? &ui->EquipHelmet : nullptr;
  };
  RoundHooks::openGameplay = [](bool showCoin) {
    if (UIController* ui = Switchboard()) ui->OpenGameplay(showCoin);
  };
  RoundHooks::showFlapHint = [](bool shown) {
    if (UIController* ui = Switchboard()) SetPanel(ui->_flapHint, shown);
  };
}

// Once a game scene has loaded, the home screen and its bars make way for the round.
void EnterGameScene(HomePage* home) {
  if (UIController* ui = Switchboard()) {
    SetPanel(ui->_Home, false);
    SetPanel(ui->_Navigation, false);
    SetPanel(QuestMap::MapParent(), false);
    SetPanel(ui->_Currencies, false);
  }
  // The demo flight is removed through the home page passed in, so it goes even when there is no
  // UI controller.
  if (home) home->DestroyIdle();
}

void InstallLauncherHooks() {
  GameModeController::Hooks::stopHomeMusic = [](HomePage* home) {
    if (home) home->StopMusic();
  };
  GameModeController::Hooks::enterGameScene = EnterGameScene;
  GameModeController::Hooks::backToMainMenu = [] {
    if (UIController* ui = Switchboard()) ui->ReturnToMainMenu();
  };
}

// The home demo flight hears the upgrade ladder, and its feathers feed the home screen's counter.
void InstallMenuHooks() {
  MenuHooks::upgradeAcquiredEvent = []() -> Event<int>* {
    UpgradeManager* ladder = UpgradeManager::Instance();
    // Null while there is no upgrade manager; otherwise the manager still owns the event.
    return ladder ? &ladder->OnUpgradeAcquired : nullptr;
  };
  MenuHooks::featherPickedUp = [] {
    if (HomePage* home = HomePage::Instance()) home->UpdateFeatherCounter();
  };
}

// Button clicks play the application's click and may send their analytics event.
void InstallWidgetHooks() {
  WidgetHooks::playButtonClip = PlayUiClick;
  WidgetHooks::logAnalyticsEvent = [](const std::string& event, const WidgetHooks::EventParams& params) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    if (!analytics) return;
    if (params.empty()) {
      analytics->LogEvent(event);
      return;
    }
    // The pairs are copied one by one into AnalyticsParams, the type handed to LogEventParams;
    // events without parameters have already left through LogEvent.
    AnalyticsParams copied;
    for (const auto& [key, value] : params) copied[key] = value;
    analytics->LogEventParams(event, copied);
  };
}

}  // namespace

// The slots are assigned, not appended to, so a second Install replaces the handlers instead of
// doubling them. The six groups fill separate slots and do not depend on their order.
void MetaHooks::Install() {
  InstallWidgetHooks();
  InstallPlayerHooks();
  InstallServiceHooks();
  InstallRoundHooks();
  InstallLauncherHooks();
  InstallMenuHooks();
}

// Puts null into the slots named here, after which a caller has to test such a slot before using
// it. The widget, launcher and menu groups go through their own Reset functions.
void MetaHooks::Reset() {
  WidgetHooks::Reset();
  PlayerHooks::updateHelmetText = nullptr;
  ServiceHooks::hideProcessingPanel = nullptr;
  ServiceHooks::isDevicePromptActive = nullptr;
  ServiceHooks::showShutdownNotice = nullptr;
  ServiceHooks::shareSuccessful = nullptr;
  ServiceHooks::showNavigation = nullptr;
  ServiceHooks::loadNews = nullptr;
  RoundHooks::promoteToNextRank = nullptr;
  RoundHooks::showRankUpScreen = nullptr;
  RoundHooks::showRewardWindow = nullptr;
  RoundHooks::showTrophyEarnings = nullptr;
  RoundHooks::showAd = nullptr;
  RoundHooks::sendMetadata = nullptr;
  RoundHooks::equipHelmetEvent = nullptr;
  RoundHooks::openGameplay = nullptr;
  GameModeController::Hooks::Reset();
  MenuHooks::Reset();
  // Cleared along with the hooks, although none of the Install functions above sets it.
  MetaServices::gemSpender = nullptr;
}

}  // namespace tuvari
