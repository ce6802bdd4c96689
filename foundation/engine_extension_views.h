#pragma once
#include <vector>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/render/sprite.h"

namespace tuvari {
class Camera;
class ScrollRect;
class SpriteRenderer;
}  // namespace tuvari

// Camera, sprite and scroll-view shortcuts of EngineExtensionMethods.
namespace tuvari::EngineExtensionMethods {

// The width of the sprite's bounds (world units).
float BoundWidth(const Sprite& sprite);
// The camera's half-width: orthographic half-height times aspect.
float OrthoWidth(const Camera& camera);

// A world coordinate in one camera's view to the world coordinate at the same
// viewport place of another camera.
float ProjectX(const Camera& camera, const Camera& other, float x);
float ProjectY(const Camera& camera, const Camera& other, float y);
Vector3 Project(const Camera& camera, const Camera& other, Vector3 point);
// The world point under a screen position (depth 0).
Vector3 Project(const Camera& camera, Vector2 screenPosition);
// The world points of the presses that began this frame, in input order (the
// pointer stands for the touches on the desktop).
std::vector<Vector2> GetBeganTouchesInWorld(const Camera& camera);

// Replaces the alpha of the renderer's colour.
void SetAlpha(SpriteRenderer& spriteRenderer, float alpha);

// Where child `index` of the content lies from the viewport's centre: its
// anchored position plus the content's, less the viewport's size times
// (0.5 - the content's minimum anchor). Zero when there is no such child.
Vector2 DisplacementFromCenter(ScrollRect& scrollView, int index);

}  // namespace tuvari::EngineExtensionMethods
