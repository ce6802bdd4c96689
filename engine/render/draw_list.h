#pragma once
#include <vector>

namespace tuvari {

class Camera;
class Engine;
class SpriteRenderer;

// The sprites a camera shows, back to front: by sorting layer, then sorting
// order (a sorting group's when the sprite is in one, so the group's members
// stay together), then inside a group by the sprite's own layer and order,
// then farther z first, then scene order. The window's drawer and headless
// checks share this one ordering.
class DrawList {
 public:
  // Every drawn sprite seen by the camera; with no camera, every drawn sprite.
  static std::vector<SpriteRenderer*> Collect(const Engine& engine, const Camera* camera);
  // Active enabled cameras in draw order (lower depth first).
  static std::vector<Camera*> Cameras(const Engine& engine);
};

}  // namespace tuvari
