#pragma once
#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/render/sprite.h"
#include "foundation/singleton_component.h"
#include "player/enums.h"

namespace tuvari {

class PlayerParent;

// The run's score and its digit display: +1 per passed pipe with the
// statistics and task counters of a passed pipe, digit sprites per game type,
// and the feather pickups of the run. While a scene with one runs, the rank
// rules read its score (PlayerHooks::runScore).
class ScoreController : public SingletonComponent<ScoreController> {
 public:
  // Digit sprites of one game type, digit index 0-9.
  struct GameTypeSprite {
    Enums::GameTypes gameType = Enums::GameTypes::Original;
    std::vector<SpriteRef> sprites;
    // Nothing for a negative digit or one the array does not hold.
    const SpriteRef* GetSprite(int digit) const;
  };

  Handle<PlayerParent> _PlayerParent;  // found again each time this is enabled
  Handle<GameObject> _ScoreContainer;
  Handle<GameObject> _ScoreContainerLeaderboard;
  std::vector<GameTypeSprite> gameTypeSprites;
  std::array<SpriteRef, 10> defaultSprs;
  ObjectTemplate digitPrefab;
  std::vector<Handle<GameObject>> digitObjects;
  int score = 0;  // pipes passed in this run
  bool gotFeather = false;

  // Adds to the score (the birds pass 1), counts the passed pipe, redraws.
  void UpdateScore(int newScore);
  void ResetScoreToZero();
  void SetScore(int value);
  int GetScore() const { return score; }
  bool GotFeather() const { return gotFeather; }
  // A feather was picked up: the bird's clip, the profile's collected count, the flag.
  void UpdateFeather();
  // The scene type's sprite for the digit, else the default one; null outside 0-9.
  const SpriteRef* GetDigitSprite(int digit) const;
  void Redraw();

  // The running scene's score, 0 without a score controller.
  static int CurrentScore();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override { Redraw(); }

 private:
  static void CountPassedPipe();
};

}  // namespace tuvari
