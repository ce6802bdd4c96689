/*
 * Picks the scene change that follows a finished run and hands out queued egg rewards.
 * ShowRewardWindow is the entry: it records the result, advances the quest after a won quest
 * round, then reloads, loads the current world or schedules the return home. The reload and the
 * world load share one callback, which hides the gameplay panel and the egg window. Quest position
 * and egg data are kept in GameConstants and the player profile, not in this component.
 */
#include "meta/egg_reward_controller.h"

#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "foundation/service_root.h"
#include "gameplay/game_controller.h"
#include "meta/configurable_root.h"
#include "meta/egg_reward_window.h"
#include "meta/meta_services.h"
#include "meta/panel.h"
#include "meta/scene_changes.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

using Quest = GameConstants::QuestMode;

}  // namespace

void EggRewardController::Start() {
  _rewardsConfig = ConfigurableRoot::ShareCurrentEggRewardsConfig();
  // Built from the config fetched just above; until Start has run the optional is empty.
  _rewardGenerator.emplace(_rewardsConfig);
  if (UIController* ui = UIController::inst.Get()) window = ui->_eggRewardWindow;
}

// The player may have left the round in the second after a death (the home
// or helmet button); that change is under way and the hand-off leaves it be,
// since the loader would let the later request replace it.
void EggRewardController::ShowRewardWindow(bool isWin) {
  GameController* round = GameController::inst.Get();
  if (!round) {
    Log::Error("EggRewardController: no round controller in this scene");
    return;
  }
  if (SceneChanges::InProgress()) {
    Log::Info("EggRewardController: a scene change is under way; the hand-off is left out");
    return;
  }
  _isWin = isWin;
  _currentGameType = round->_GameType;
  const bool classic = _currentGameType == Enums::GameTypes::RealOG;
  // Comes before worldComplete and currentWorld are read, so the scene choice sees the advanced
  // quest position.
  if (isWin && !classic) UpdateQuestLevel();
  if (classic) {
    RestartGame();
    return;
  }
  if (GameConstants::worldComplete) {
    Invoke(kWorldCompleteInvoke, kWorldCompleteDelay, [this] { WorldCompleteAnimation(); });
    return;
  }
  SceneChanges::Load(std::string(NameOf(Quest::currentWorld)), AfterSceneChange());
}

void EggRewardController::UpdateQuestLevel() {
  // A win whose level is not marked completed changes nothing and sends nothing.
  if (!Quest::currentLevelCompleted) return;
  Quest::updateCurrentLevel();
  Quest::deathCount = 0;
  if (PlayerProfile* profile = App::m_PlayerProfile.get()) profile->_GameLevel = static_cast<int>(Quest::currentLevel);
  MetaServices::SendMetadata();
}

void EggRewardController::WorldCompleteAnimation() {
  if (GameController* round = GameController::inst.Get()) round->StopGamePlaying();
  // The callback captures nothing and looks the UI controller up after the load, so it does not
  // depend on this component surviving the scene change.
  SceneChanges::Load(SceneChanges::kHomeScene, [] {
    if (UIController* ui = UIController::inst.Get()) ui->SetDefaultState();
  });
}

void EggRewardController::RestartGame() {
  SceneChanges::ReloadCurrent(AfterSceneChange());
}

std::function<void()> EggRewardController::AfterSceneChange() {
  Handle<EggRewardController> self(this);
  // Holds a handle rather than this: if the controller is destroyed with its scene, the callback
  // does nothing.
  return [self] {
    if (self) self->OnSceneChangedHandler();
  };
}

void EggRewardController::OnSceneChangedHandler() {
  if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_Gameplay, false);
  if (EggRewardWindow* egg = window.Get()) egg->GetGameObject().SetActive(false);
}

void EggRewardController::OnWindowClose() {
  Context* context = Context::Instance.Get();
  // Prefers the context's controller and falls back to this one. Either way the new egg data is
  // set before the reload is requested.
  EggRewardController* root = context ? context->GetEggRewardController() : nullptr;
  (root ? root : this)->CreateNewEggData();
  RestartGame();
  if (EggRewardWindow* egg = window.Get()) egg->OnHideAction.Remove(this, &EggRewardController::RestartGame);
}

void EggRewardController::CreateNewEggData() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  const int sprites = _rewardsConfig ? _rewardsConfig->GetSpritesCount() : 0;
  if (sprites > 0)
    profile->_EggImage = Random::Range(0, sprites);
  else
    Log::Warning("EggRewardController: no egg sprites; the egg picture stays");
  // Drawn even when the egg picture stays as it is.
  profile->_DeathCycles = Random::Range(2, 5);
}

bool EggRewardController::TryGiveReward(RewardGenerator::EggReward& reward) {
  if (_generatedReward.empty()) return false;
  // Copied out before the pop, which destroys the front element. Rewards leave in the order they
  // were queued.
  reward = _generatedReward.front();
  _generatedReward.pop_front();
  return true;
}

}  // namespace tuvari
