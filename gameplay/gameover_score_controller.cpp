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

void GameoverScoreController::Redraw() {
  DigitRow::Clear(digitObjects);
  GameObject* container = _ScoreContainer.Get();
  if (score < 0 || !container || !digitPrefab) return;
  for (int digit : DigitRow::DigitsOf(score)) {
    GameObject& shown = DigitRow::Add(digitPrefab, *container, GetDigitSprite(digit));
    digitObjects.emplace_back(&shown);
    shown.SetActive(true);
  }
}

}  // namespace tuvari
