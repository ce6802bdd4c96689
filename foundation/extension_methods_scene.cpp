/*
 * Changes pivots, materials, layers, layouts and rotations on live scene objects. The preset
 * overloads of the pivot setters turn the preset into coordinates and leave the work, null check
 * included, to the float overloads. Most functions finish within the call, but RecalculateLayout
 * resumes at the end of the frame, and the GentleRotateZ forms return tweens that go on running.
 */
#include "foundation/extension_methods.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/matrix4x4.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

// The interface, rendering and animation operations of ExtensionMethods.
namespace tuvari::ExtensionMethods {

std::string_view NameOf(PivotPresets preset) {
  // Position in the table is the enumerator's value, so a change to the enumeration must be
  // matched here and in kPivots.
  static constexpr std::array<std::string_view, 9> kNames{"TopLeft",      "TopCenter",    "TopRight",
                                                          "MiddleLeft",   "MiddleCenter", "MiddleRight",
                                                          "BottomLeft",   "BottomCenter", "BottomRight"};
  auto index = static_cast<int32_t>(preset);
  // An enum variable can hold a number outside its enumerators; such a value gives an empty name
  // instead of an access past the table.
  return index >= 0 && index < static_cast<int32_t>(kNames.size()) ? kNames[static_cast<size_t>(index)] : "";
}

Vector2 GetVector2FromPivot(PivotPresets preset) {
  static constexpr std::array<Vector2, 9> kPivots{{
      {0, 1}, {0.5f, 1}, {1, 1},
      {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f},
      {0, 0}, {0.5f, 0}, {1, 0},
  }};
  auto index = static_cast<int32_t>(preset);
  if (index < 0 || index >= static_cast<int32_t>(kPivots.size())) return {0, 0};
  return kPivots[static_cast<size_t>(index)];
}

void SetPivot(RectTransform* rect, PivotPresets preset) {
  Vector2 pivot = GetVector2FromPivot(preset);
  SetPivot(rect, pivot.x, pivot.y);
}

void SetPivot(RectTransform* rect, float x, float y) {
  if (!rect) return;
  // The pivot is where the object sits: moving it by the pivot's change keeps the rectangle in place.
  const Vector2 old = rect->GetPivot();
  const Vector2 size = rect->GetRect().size();
  Transform& t = rect->GetTransform();
  // Uses the old pivot, so it has to be worked out before SetPivot. With width 100 and x going
  // from 0 to 0.5, the local shift is 50, which the matrix then scales and rotates into world
  // space.
  const Vector3 shift = t.LocalToWorldMatrix().MultiplyVector({size.x * (x - old.x), size.y * (y - old.y), 0});
  rect->SetPivot({x, y});
  t.SetPosition(t.GetPosition() + shift);
}

void SetPivot2(RectTransform* rect, PivotPresets preset) {
  Vector2 pivot = GetVector2FromPivot(preset);
  SetPivot2(rect, pivot.x, pivot.y);
}

void SetPivot2(RectTransform* rect, float x, float y) {
  if (!rect) return;
  const Vector2 old = rect->GetPivot();
  const Vector2 size = rect->GetRect().size();
  Transform& t = rect->GetTransform();
  const Vector3 scale = t.GetLocalScale();
  // Old minus new, the reverse of SetPivot, because the result is subtracted at the end. With
  // scale 2, width 100 and x from 0 to 0.5, the offset is -100 and the object moves by +100.
  const Vector3 offset{scale.x * size.x * (old.x - x), scale.y * size.y * (old.y - y), 0};
  // Scale is already in the offset, so the matrix gets a scale of one and adds only the rotation.
  const Vector3 turned = Matrix4x4::TRS({}, t.GetLocalEulerAngles(), Vector3::One()).MultiplyVector(offset);
  rect->SetPivot({x, y});
  t.SetLocalPosition(t.GetLocalPosition() - turned);
}

void SetMaterial(GameObject& object, MaterialRef material) {
  if (auto* renderer = object.GetComponent<SpriteRenderer>()) renderer->SetSharedMaterial(std::move(material));
}

void SetAllMaterials(GameObject& object, const MaterialRef& material) {
  for (SpriteRenderer* renderer : object.GetComponentsInChildren<SpriteRenderer>())
    renderer->SetSharedMaterial(material);
}

void SetAllLayer(GameObject& object, std::string_view layerName) {
  const int layer = Layers::NameToLayer(layerName);
  // Returns before anything is touched, so an unknown name cannot leave the layers half changed.
  if (layer < 0) return;
  // Goes one level down only; grandchildren keep their layer.
  for (const auto& child : object.Children())
    if (child->IsAlive()) child->SetLayer(layer);
  object.SetLayer(layer);
}

Routine RecalculateLayout(LayoutGroup& layoutGroup) {
  // The group can be destroyed during the wait, so the code after it uses this handle and not the
  // reference.
  Handle<LayoutGroup> group(&layoutGroup);
  co_await WaitForEndOfFrame{};
  if (!group) co_return;
  // Gathers the sizes that SetLayoutHorizontal then uses, so the order matters.
  group->CalculateLayoutInputHorizontal();
  group->SetLayoutHorizontal();
}

Tween GentleRotateZ(Transform& transform, float angle, float duration, int loops, LoopType loopType, Ease ease) {
  transform.SetLocalEulerAngles({0, 0, -angle});
  Transform* t = &transform;
  // The returned tween covers the swing alone; the turn back to 0 is a separate tween started on
  // completion. With duration 2 it takes 1.
  return Tweens::LocalRotate(transform, {0, 0, angle}, duration)
      .SetLoops(loops, loopType)
      .SetEase(ease)
      .OnComplete([t, duration, ease] { Tweens::LocalRotate(*t, {0, 0, 0}, duration / 2).SetEase(ease); });
}

Sequence GentleRotateZ(Transform& transform, float angle, float duration) {
  // The three parts add up to twice the duration: with angle 10 and duration 1, it reaches -10 at
  // 0.5, 10 at 1.5 and 0 at 2. The first part starts from the current rotation, so there is no
  // jump.
  const float half = duration / 2;
  return Tweens::NewSequence()
      .Append(Tweens::LocalRotate(transform, {0, 0, -angle}, half).SetEase(Ease::Linear))
      .Append(Tweens::LocalRotate(transform, {0, 0, angle}, duration).SetEase(Ease::Linear))
      .Append(Tweens::LocalRotate(transform, {0, 0, 0}, half).SetEase(Ease::Linear))
      .SetLink(transform.GetGameObject());
}

}  // namespace tuvari::ExtensionMethods
