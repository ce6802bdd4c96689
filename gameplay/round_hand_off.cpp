/*
 * Decides which scene follows a finished round: classic play reloads the active scene, quest play
 * goes to the current world or, once the world is complete, to the home scene. Loads by name go
 * through LoadByName, so they share the cloud transition and its direct fallback.
 */
#include "gameplay/round_hand_off.h"

#include <string>

#include "engine/core/engine.h"
#include "foundation/scene_loader.h"
#include "foundation/service_root.h"
#include "gameplay/game_controller.h"
#include "gameplay/game_mode_controller.h"
#include "gameplay/round_hooks.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

using Quest = GameConstants::QuestMode;

// Behind the cloud transition when the service root has a scene loader, else directly.
void LoadByName(const std::string& name) {
  Context* root = Context::Instance.Get();
  if (SceneLoader* loader = root ? root->GetSceneLoader() : nullptr) {
    loader->LoadScene(name);
    return;
  }
  if (Engine* engine = Engine::Current()) engine->Scenes().LoadScene(name);
}

}  // namespace

void RoundHandOff::ShowRewardWindow(bool isWin) {
  GameController* controller = GameController::inst.Get();
  const bool classic = controller && controller->IsClassic();
  // Comes before worldComplete and currentWorld are read below, so the choice of scene sees the
  // updated level. Without a controller the round counts as not classic.
  if (isWin && !classic) UpdateQuestLevel();
  if (classic) {
    RestartGame();
    return;
  }
  if (GameConstants::worldComplete) {
    // The delayed call needs a controller to run on; without one the step happens at once.
    if (controller)
      controller->Invoke("WorldCompleteAnimation", 1, &RoundHandOff::WorldCompleteAnimation);
    else
      WorldCompleteAnimation();
    return;
  }
  LoadByName(std::string(NameOf(Quest::currentWorld)));
}

void RoundHandOff::UpdateQuestLevel() {
  if (!Quest::currentLevelCompleted) return;
  Quest::updateCurrentLevel();
  Quest::deathCount = 0;
  // Copied after updateCurrentLevel and before SendMetadata, so the profile already holds the new
  // level when the metadata goes out.
  if (PlayerProfile* profile = App::m_PlayerProfile.get()) profile->_GameLevel = static_cast<int>(Quest::currentLevel);
  RoundHooks::SendMetadata();
}

void RoundHandOff::WorldCompleteAnimation() {
  if (GameController* controller = GameController::inst.Get()) controller->StopGamePlaying();
  LoadByName(kHomeScene);
}

void RoundHandOff::ReturnFromRace() {
  Context* root = Context::Instance.Get();
  if (GameModeController* modes = root ? root->GetGameModeController() : nullptr)
    modes->BackToMainMenu();
  else
    LoadByName(kHomeScene);
}

void RoundHandOff::RestartGame() {
  if (Engine* engine = Engine::Current()) LoadByName(engine->Scenes().GetActiveScene().GetName());
}

}  // namespace tuvari
