#pragma once
#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"
#include "foundation/singleton_component.h"

namespace tuvari {

// A spare score display (no game-type sprites) for scene controls; a negative
// score shows no digits.
class GameoverScoreController : public SingletonComponent<GameoverScoreController> {
 public:
  Handle<GameObject> _ScoreContainer;
  ObjectTemplate digitPrefab;
  std::array<SpriteRef, 10> digitSprites;
  std::vector<Handle<GameObject>> digitObjects;
  int score = 0;  // -1: no digits shown

  void ResetScoreToZero() { SetScore(0); }
  void SetScore(int value);
  void UpdateScore(int added) { SetScore(score + added); }
  void ResetScoreToNull() { SetScore(-1); }
  int GetScore() const { return score; }
  // Null outside 0-9.
  const SpriteRef* GetDigitSprite(int digit) const;
  void Redraw();

 protected:
  void Start() override { Redraw(); }
};

}  // namespace tuvari
