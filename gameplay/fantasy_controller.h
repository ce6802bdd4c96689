#pragma once
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

// One random pipe skin per scene, shared by every FantasyPipe of the scene.
class FantasyController : public Component {
 public:
  std::vector<SpriteRef> _TopPipes;
  std::vector<SpriteRef> _BottomPipes;
  int pipes = 0;  // the skin picked at creation, 0 to 2

  // [top, bottom] of the picked skin; empty entries where a list lacks it.
  std::array<SpriteRef, 2> GetPipe() const;

 protected:
  void Awake() override;
};

// Puts the scene's skin on its quest pipe pair when it starts.
class FantasyPipe : public Component {
 public:
  Handle<FantasyController> _Controller;

 protected:
  void Start() override;
};

}  // namespace tuvari
