#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "player/preference_keys.h"

namespace tuvari {

// What the classic and quest spawners share: pairs from the pool placed one
// after the other along x under _PipeParent, each opening centre a random
// walk from the last one, god mode, and the start once the pool is filled.
class PipeSpawnerBase : public Component {
 public:
  static constexpr int kPairsOnStart = 9;
  static constexpr std::string_view kGodModeKey = PreferenceKeys::godMode;  // stored without the key prefix

  Handle<GameObject> _PipeParent;
  ObjectTemplate _Pipes;           // its name is the pool key
  Handle<GameObject> _FinishPipe;  // a pair in the scene, placed at the finish index
  float previousGap = 0;
  Handle<GameObject> previousPipe;
  int spawnIndex = 0;
  bool previousMax = false;
  bool previousMin = false;

  virtual void Spawn() = 0;
  // _PipeParent's child at the index; null outside the children.
  Transform* GetPipe(int index) const;
  static bool IsGodMode();
  // Switches off every "Pipe" box collider among the pair's children (its "Score" trigger stays).
  static void ClearPipe(GameObject& pair);

  // One step of the walk: 2..8 up or down (the way back after a clamp), clamped to [minCenter, maxCenter].
  float NextCenter(float minChange, float maxChange, float minCenter, float maxCenter);

 protected:
  void Awake() override;
  // A free pair from the pool (it grows when none is free), cleared in god mode.
  GameObject* TakePooledPair() const;
  // Re-parents under _PipeParent at local x: 0 for the first pair, else xStep after the last one.
  void PlaceAlong(GameObject& pair, float xStep);
  // Activates the placed pair and moves the chain on.
  void FinishPlacement(GameObject& pair);
};

}  // namespace tuvari
