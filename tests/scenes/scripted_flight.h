#pragma once
#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/pipe_pair.h"
#include "gameplay/player_parent.h"

namespace tuvari::test {

// The scripted player of the game-scene tests: a tap whenever the flown bird
// has sunk two units below the coming opening's centre and is not rising.
struct ScriptedFlight {
  // The pair the bird flies towards: the nearest one whose right side it has not yet passed.
  static PipePair* NextPair(Engine& engine, const GameObject& bird) {
    const float birdX = bird.GetTransform().GetPosition().x;
    PipePair* next = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (PipePair* pair : engine.FindObjectsOfType<PipePair>()) {
      const float x = pair->GetTransform().GetPosition().x;
      if (x + 1.5f < birdX - 0.8f || x >= nearest) continue;
      nearest = x;
      next = pair;
    }
    return next;
  }
  // Whether the scripted player taps in this frame.
  static bool WantsTap(Engine& engine, PlayerParent& bird) {
    if (!bird.GetGameObject().ActiveInHierarchy() || bird.IsDead()) return false;
    PipePair* next = NextPair(engine, bird.GetGameObject());
    const float target = next ? next->GetTransform().GetPosition().y : 3.0f;
    const float y = bird.GetTransform().GetPosition().y;
    return y < target - 2 && bird.GetComponent<Rigidbody2D>()->GetVelocity().y <= 0;
  }
};

}  // namespace tuvari::test
