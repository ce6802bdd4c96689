/*
 * Keeps a score and rebuilds the whole digit row through DigitRow at each change, so code that
 * writes the fields directly must call Redraw itself.
 */
#include "gameplay/gameover_score_controller.h"

#include "gameplay/digit_row.h"

namespace tuvari {

void GameoverScoreController::SetScore(int value) {
  score = value;
  Redraw();
}

const SpriteRef* GameoverScoreController::GetDigitSprite(int digit) const {
  if (digit < 0 || digit > 9) return nullptr;
  return &digitSprites[static_cast<size_t>(digit)];
}

void GameoverScoreController::Redraw() { DigitRow::Show(digitObjects, digitPrefab, _ScoreContainer.Get(), digitSprites, score); }

}  // namespace tuvari
