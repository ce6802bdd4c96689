/*
 * Converts points between world, viewport and screen pixels for an orthographic view, and picks
 * the main camera. The conversions rest on the pixel rectangle, worked out from the engine's
 * screen size at every call, and on the half width, which is the orthographic size times the
 * aspect. World to screen therefore goes through the viewport in both directions.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"

namespace tuvari {

Camera* Camera::Main() {
  Engine* engine = Engine::Current();
  return engine ? Main(*engine) : nullptr;
}

Camera* Camera::Main(const Engine& engine) {
  Camera* found = nullptr;
  // The !found test lets the first match win even when one object carries several cameras.
  engine.VisitObjects(false, [&](GameObject& o) {
    if (o.CompareTag(kMainCameraTag))
      for (Camera* camera : o.GetComponents<Camera>())
        if (!found && camera->IsActiveAndEnabled()) found = camera;
    return found == nullptr;
  });
  return found;
}

Rect Camera::GetPixelRect() const {
  const ScreenState& screen = GetEngine().GetScreen();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

float Camera::GetAspect() const {
  if (aspect_) return *aspect_;
  const Rect pixels = GetPixelRect();
  // A rectangle without height gives 1 rather than a division by zero.
  return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = GetTransform().GetPosition();
  // With size 5 and aspect 2 the half width is 10, so viewport x 0.75 lands 0.25 * 20 = 5 units
  // right of the eye.
  return {eye.x + (viewport.x - 0.5f) * 2 * HalfWidth(), eye.y + (viewport.y - 0.5f) * 2 * orthographicSize_,
          eye.z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = GetTransform().GetPosition();
  const float halfWidth = HalfWidth();
  // A view without extent maps every point to the centre, 0.5, instead of dividing by zero.
  const float vx = halfWidth != 0 ? (world.x - eye.x) / (2 * halfWidth) + 0.5f : 0.5f;
  const float vy = orthographicSize_ != 0 ? (world.y - eye.y) / (2 * orthographicSize_) + 0.5f : 0.5f;
  return {vx, vy, world.z - eye.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect pixels = GetPixelRect();
  // An empty pixel rectangle yields 0 here, its left or bottom edge, not the centre.
  const float vx = pixels.width != 0 ? (screen.x - pixels.x) / pixels.width : 0;
  const float vy = pixels.height != 0 ? (screen.y - pixels.y) / pixels.height : 0;
  return {vx, vy, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect pixels = GetPixelRect();
  return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Rect Camera::WorldRect() const {
  const Vector3 eye = GetTransform().GetPosition();
  const float halfWidth = HalfWidth();
  return {eye.x - halfWidth, eye.y - orthographicSize_, 2 * halfWidth, 2 * orthographicSize_};
}

bool Camera::Sees(const Bounds& bounds) const {
  const Rect view = WorldRect();
  const Bounds viewBox = Bounds::FromMinMax({view.xMin(), view.yMin(), 0}, {view.xMax(), view.yMax(), 0});
  return viewBox.Intersects2D(bounds);
}

}  // namespace tuvari
