#pragma once
#include <array>

#include "engine/render/sprite.h"
#include "gameplay/pipe_pair.h"

namespace tuvari::Original {

// A quest pipe pair (also the Home scene's menu pipes): the opening from the
// quest difficulty curve, narrower on the boss level's last placements.
class Pipes : public PipePair {
 public:
  static constexpr float kHomeExtraHalfOpening = 2.1f;

  float speedAdjuster = 1;
  Handle<GameObject> _Feather;  // a pickup, hidden at every placement; may be empty

  void Setup(int id, float center);
  // Every top renderer gets sprites[0], every bottom renderer sprites[1].
  void SetSprite(const std::array<SpriteRef, 2>& sprites);
  // The half opening of a placement with this index in the active scene.
  static float HalfOpeningFor(int id);

 protected:
  float SlideSpeed() const override;
  void SpawnNext() override;
};

}  // namespace tuvari::Original
