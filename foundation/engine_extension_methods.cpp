/*
 * Implements the shortcuts that need full engine types: active flags, scale, layout rebuilds,
 * template copies and aspect classes. The functions keep no state, and the overloads funnel into
 * one version that does the work.
 */
#include "foundation/engine_extension_methods.h"

#include <array>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace tuvari::EngineExtensionMethods {

void SetGOActive(const Component& component, bool value) { component.GetGameObject().SetActive(value); }

bool IsGOActiveSelf(const Component& component) { return component.GetGameObject().ActiveSelf(); }

void SetLocalScale(Transform& transform, float v) { transform.SetLocalScale({v, v, v}); }

void SetLocalScale(Transform& transform, Vector2 xy) { SetLocalScale(transform, xy.x, xy.y); }

void SetLocalScale(Transform& transform, float x, float y) {
  // The current z is read back, so a flat scale change leaves depth as it was.
  transform.SetLocalScale({x, y, transform.GetLocalScale().z});
}

void SetLocalScale1(Transform& transform) { transform.SetLocalScale(Vector3::One()); }

namespace {

void Rebuild(LayoutGroup& group) {
  if (auto* rect = group.GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

}  // namespace

void RefreshLayoutGroupsImmediateAndRecursive(const LayoutGroup* /*layoutGroup*/, GameObject& root) {
  for (LayoutGroup* group : root.GetComponentsInChildren<LayoutGroup>(true)) Rebuild(*group);
  // The first pass runs from the root down, so the root was laid out before its nested groups.
  // This second pass lets it use the sizes they ended with.
  for (LayoutGroup* group : root.GetComponents<LayoutGroup>()) Rebuild(*group);
}

GameObject* Instantiate(const ObjectTemplate& objectTemplate) {
  Engine* engine = Engine::Current();
  // A missing engine or an empty template gives null without a log entry.
  return engine && objectTemplate ? engine->Instantiate(objectTemplate) : nullptr;
}

GameObject* InstantiateToParent(const ObjectTemplate& objectTemplate, GameObject* parent) {
  // Tested before the engine, so an empty template warns even when no engine is current.
  if (!objectTemplate) {
    Log::Warning("given prefab is null.");
    return nullptr;
  }
  Engine* engine = Engine::Current();
  return engine ? engine->Instantiate(objectTemplate, parent) : nullptr;
}

AspectRatios GetAspect(const Camera& camera) { return GetAspect(camera.GetAspect()); }

AspectRatios GetAspect(float aspect) {
  struct Interval {
    float low, high;
    AspectRatios shape;
  };
  // The order matters: S9 is tested before NineEighteen, which it borders.
  static constexpr std::array<Interval, 11> kIntervals{{
      {0.485f, 0.49f, AspectRatios::S9},
      {0.562f, 0.5628f, AspectRatios::NineSixteen},
      {0.74f, 0.76f, AspectRatios::ThreeFour},
      {0.59f, 0.61f, AspectRatios::ThreeFive},
      {0.49f, 0.51f, AspectRatios::NineEighteen},
      {0.35f, 0.37f, AspectRatios::Foldable},
      {0.39f, 0.41f, AspectRatios::ZeroPointFour},
      {0.47f, 0.48f, AspectRatios::ZeroPointFourSevenFive},
      {0.42f, 0.43f, AspectRatios::TwentyOneNine},
      {0.69f, 0.7f, AspectRatios::FortyOneFiftyNine},
      {0.46f, 0.463f, AspectRatios::Iphone12},
  }};
  // Both bounds are excluded. For example, 1080 / 1920 = 0.5625 lies between 0.562 and 0.5628 and
  // gives NineSixteen, while 0.5 fails the S9 test and matches NineEighteen. A landscape aspect
  // such as 1.78 is above every interval and ends as Zero.
  for (const Interval& i : kIntervals)
    if (aspect > i.low && aspect < i.high) return i.shape;
  return AspectRatios::Zero;
}

}  // namespace tuvari::EngineExtensionMethods
