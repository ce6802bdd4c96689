#pragma once
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "player/enums.h"

namespace tuvari {

// The round controller of a game scene: the one playing flag that every mover
// polls, the four round events, and the death with its delayed post-death
// branch (rank promotion or hand-off, the race's return home, and the advert
// on every 7th death). The branch outlives the scene: a player who leaves
// within the delay still has the death counted and the run promoted.
// Creating one makes it `inst` and empties the events, so a scene creates its
// controller before anything that subscribes.
class GameController : public Component {
 public:
  using StatusUpdate = std::function<void()>;
  using DeathDelegate = std::function<void(Enums::DeathType)>;

  // The running scene's controller; empty once that scene is gone.
  static Handle<GameController> inst;
  static inline Event<> OnPlay;
  static inline Event<> OnStop;
  static inline Event<> OnRestart;  // nothing raises it
  static inline Event<Enums::DeathType> OnDeath;

  // RealOG marks the classic scene, Rivals the race; every other type takes the quest branches.
  Enums::GameTypes _GameType = Enums::GameTypes::Original;
  // The player bird, activated when a round starts; may be empty.
  Handle<GameObject> _Player;

  bool IsGamePlaying() const { return isGamePlaying_; }
  void SetIsGamePlaying(bool playing) { isGamePlaying_ = playing; }
  bool IsClassic() const { return _GameType == Enums::GameTypes::RealOG; }
  bool IsRace() const { return _GameType == Enums::GameTypes::Rivals; }

  void PlayGame() { DoPlay(); }
  // Flag on, the bird activated (its Play joins OnPlay), then OnPlay.
  void DoPlay();
  void StartGamePlaying() { isGamePlaying_ = true; }
  // Flag off, then OnStop; no death bookkeeping.
  void StopGamePlaying();
  // Death(delay), then OnDeath(deathType), the latter on every call.
  void GameOver(Enums::DeathType deathType, float delay);
  // While playing: flag off and the post-death branch once, `delay` seconds of
  // real time later, also when the scene has been left by then.
  void Death(float delay);
  // Reloads the active scene directly (no transition).
  void Restart();

  // The flag of the running scene's controller; false without one.
  static bool RoundIsPlaying();
  // Every static back to its start (tests).
  static void ResetStatics();

 protected:
  void Awake() override;

 private:
  // What the branch reads, taken at the death: the scene, with this
  // controller and its score, may be gone by the time the branch runs.
  struct DeathRecord {
    Handle<GameController> round;
    Enums::GameTypes gameType;
    int score;
  };
  static void PostDeath(const DeathRecord& death);
  // The player has left the death's scene or asked to: what the death leads to must not follow them.
  static bool RoundWasLeft(const DeathRecord& death);
  static void CountDeathForAdverts();
  static void ClearEvents();

  bool isGamePlaying_ = false;
};

}  // namespace tuvari
