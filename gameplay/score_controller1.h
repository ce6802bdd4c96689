#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"

namespace tuvari {

// The Rivals lobby's player counter: the value as one digit image per decimal
// digit, drawn when it first runs and redrawn after every change from then on.
class ScoreController1 : public Component {
 public:
  static Handle<ScoreController1> inst;

  Handle<GameObject> _ScoreContainer;
  ObjectTemplate digitPrefab;
  std::array<SpriteRef, 10> digitSprites;
  std::vector<Handle<GameObject>> digitObjects;
  int score = 0;

  void SetScore(int value);
  void UpdateScore(int delta) { SetScore(score + delta); }
  int GetScore() const { return score; }
  // Null outside 0-9.
  const SpriteRef* GetDigitSprite(int digit) const;

 protected:
  void Awake() override { inst = this; }
  void Start() override { Redraw(); }

 private:
  void Redraw();
};

}  // namespace tuvari
