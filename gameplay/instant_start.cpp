/*
 * Begin resets the score before it starts the round, so that the reset cannot wipe points counted
 * by OnPlay handlers.
 */
#include "gameplay/instant_start.h"

#include "gameplay/game_controller.h"
#include "gameplay/score_controller.h"

namespace tuvari {

void InstantStart::Start() {
  if (instantStart) Begin();
}

void InstantStart::Begin() {
  if (ScoreController* score = ScoreController::Instance()) score->ResetScoreToZero();
  if (GameController* controller = GameController::inst.Get()) controller->PlayGame();
}

}  // namespace tuvari
