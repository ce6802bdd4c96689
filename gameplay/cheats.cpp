/*
 * Ends the running round as a win, by a delayed stop in classic mode or through Death in quest
 * mode.
 */
#include "gameplay/cheats.h"

#include "engine/tween/tweens.h"
#include "gameplay/game_controller.h"
#include "gameplay/round_hooks.h"
#include "player/game_constants.h"

namespace tuvari {

void Cheats::WinGame() {
  GameController* controller = GameController::inst.Get();
  if (!controller) return;
  if (controller->IsClassic()) {
    GameConstants::ClassicMode::SetNewHighScore();
    // The lambda holds a bare pointer; the link to the controller drops the call if that object is
    // destroyed first.
    Tweens::DelayedCall(1.5f, [controller] {
      controller->StopGamePlaying();
      RoundHooks::ShowTrophyEarnings();
    }).SetLink(*controller);
    return;
  }
  GameConstants::QuestMode::currentLevelCompleted = true;
  controller->Death(2);
}

}  // namespace tuvari
