#pragma once
#include "scenes/round_scene_builder.h"

namespace tuvari {

class RivalsController;

// Assembles the scene "Rivals": the round's camera, controller, score and
// ground as in the other game scenes, then the race controller with its bus
// and birds, the course, the player's bird and the lobby in front of it all.
// The lobby builds the race when it wakes, so it comes last.
class RivalsSceneBuilder : public RoundSceneBuilder {
 public:
  RivalsSceneBuilder(Engine& engine, SceneTheme theme);
  void Build() override;

 private:
  void MakeRace();
  void MakeRacePool();
  void MakeCourse();
  void MakePlayer();
  void MakeRacePanels();
  void MakeLobby();
  void IgnoreFieldContacts();
  // Switches the object off until the race starts.
  void StartWithRace(GameObject& object);

  RivalsController* race_ = nullptr;
};

}  // namespace tuvari
