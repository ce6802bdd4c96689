#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/vector3.h"
#include "player/enums.h"

namespace tuvari {

class AI;
class BusMovement;

// The race of the scene "Rivals": builds the bus with the player's bird and
// 80 computer birds, starts the race (course, bus, the birds' release one
// after another), knocks birds out as the player scores, and sends the field
// on when the player's round stops.
class RivalsController : public Component {
 public:
  static constexpr int kBirdCount = 80;
  static constexpr float kReleaseSpan = 2.25f;  // s of real time over which the birds leave the bus
  static constexpr float kScoreResetDelay = 0.01f;
  static constexpr float kStopDelay = 0.1f;
  static constexpr float kMaxShareOfStrongBirds = 0.8f;
  static constexpr Vector3 kBusStart{-9, 12.8f, 0};
  static constexpr Vector3 kWhaleSeat{-5.2f, -2.1f, 0};  // the player's local place on the bus
  static constexpr Vector3 kBusSeat{-17.9f, 3.3f, 0};
  static constexpr float kBirdMinX = -22;  // local x range of the birds on the bus
  static constexpr float kBirdMaxX = -11.8f;
  static constexpr float kBirdY = 0.51f;
  static constexpr int kFirstBirdSorting = 800;

  // The race controller of the loaded scene.
  static Handle<RivalsController> inst;

  std::vector<Handle<AI>> allAI;             // this race's birds in creation order; gone ones count as absent
  std::vector<Handle<GameObject>> spawners;  // activated when the race starts
  bool whale = true;                          // the bus variant: where the player sits
  std::vector<ObjectTemplate> _AI;            // computer bird templates
  std::vector<ObjectTemplate> _Players;       // player skins
  std::vector<Vector3> localPos;              // local place of each skin under _Player
  Handle<GameObject> _Player;                 // the player's bird object
  Handle<GameObject> _AIPanel;
  ObjectTemplate _CharactersUI;
  Handle<GameObject> _Spawner;  // this race's bus
  float _AIMaxJump = 1.1f;
  float _AIMinJump = 0.95f;
  float _AINormalJump = 1;
  ObjectTemplate bus;
  int aiSorting = kFirstBirdSorting;  // sorting order of the next bird released

  // Builds the race: a skin, the bus (inactive) with the player seated and the 80 birds.
  void SetupAI();
  // Starts the race: spawners and bus on, gameplay panel, course, releases, score 0, bus in.
  void Setup();
  // count multipliers, shuffled: count x maxJumpProportion of 1.1, count x
  // minJumpProportion of 0.95..0.96, the rest 1 (shares rounded half to even).
  std::vector<float> PrepareJumpForces(int count, float maxJumpProportion, float minJumpProportion) const;
  // Knocks out the first bird still present; nothing without one.
  void KillAi();
  // Every present bird flies on to the right (an AIContinue each).
  void StopGame();
  // The OnPlay handler: the round stops 0.1 s later; the characters panel shows.
  void DoPlay();
  void PlayGame();
  BusMovement* GetBus() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPlayerDeath(Enums::DeathType type);
  void MakeSkin();
  void MakeBus();
  void SeatPlayer();
  void MakeBirds();
  void ReleaseBirds();
};

}  // namespace tuvari
