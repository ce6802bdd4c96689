#include "gameplay/score_controller1.h"

#include "gameplay/digit_row.h"

namespace tuvari {

Handle<ScoreController1> ScoreController1::inst;

void ScoreController1::SetScore(int value) {
  score = value;
  // Before the first run the digits come with Start.
  if (HasStarted()) Redraw();
}

const SpriteRef* ScoreController1::GetDigitSprite(int digit) const {
  if (digit < 0 || digit > 9) return nullptr;
  return &digitSprites[static_cast<size_t>(digit)];
}

void ScoreController1::Redraw() { DigitRow::Show(digitObjects, digitPrefab, _ScoreContainer.Get(), digitSprites, score); }

}  // namespace tuvari
