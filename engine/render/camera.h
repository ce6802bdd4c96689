#pragma once
#include <optional>

#include "engine/core/bounds.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/core/vector3.h"

namespace tuvari {

class Engine;

// An orthographic camera looking down +z from its object's position (its
// rotation is ignored: the game never turns a camera). Three spaces:
//   world     units of the scene;
//   viewport  0..1 across the camera's rectangle, origin bottom left;
//   screen    pixels, origin bottom left (as the input reports them).
// In every space z is the distance in world units in front of the camera.
class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first enabled camera on an active object tagged "MainCamera" in the
  // current engine; null when there is none.
  static Camera* Main();
  static Camera* Main(const Engine& engine);

  // Half the visible height, world units.
  float GetOrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
  // Width / height of the camera's pixel rectangle, unless an aspect was set.
  float GetAspect() const;
  void SetAspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_.reset(); }
  Color GetBackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  // The part of the screen it draws to, normalised (0, 0, 1, 1: all of it).
  Rect GetRect() const { return rect_; }
  void SetRect(Rect normalised) { rect_ = normalised; }
  // Draw order among cameras: lower first.
  float GetDepth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }

  Rect GetPixelRect() const;
  float PixelWidth() const { return GetPixelRect().width; }
  float PixelHeight() const { return GetPixelRect().height; }

  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

  // Half the visible width, world units.
  float HalfWidth() const { return orthographicSize_ * GetAspect(); }
  // The visible world rectangle (x and y).
  Rect WorldRect() const;
  // Whether a world box overlaps the view (x and y).
  bool Sees(const Bounds& bounds) const;

 private:
  float orthographicSize_ = 5;
  std::optional<float> aspect_;
  Color backgroundColor_{0.36f, 0.72f, 0.86f, 1};  // sky blue
  Rect rect_{0, 0, 1, 1};
  float depth_ = -1;
};

}  // namespace tuvari
