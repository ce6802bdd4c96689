#pragma once
#include "engine/core/handle.h"
#include "foundation/singleton_component.h"

namespace tuvari {

class RectTransform;
class UiParticleBurst;

// The currency bar: its gem part shown only once the player is past the first
// launch, refreshed each time the bar is shown and on each backend answer,
// and the burst of gems flying to a target. It never registers itself; it is
// found by the lazy search.
class TopCurrency : public SingletonComponent<TopCurrency> {
 public:
  Handle<GameObject> _Gems;             // the gem part of the bar
  Handle<UiParticleBurst> _GemSpend;    // the gem burst, with an attractor

  // The gem burst flies to `target`.
  void DoGemEffect(RectTransform& target);
  // The enable handler: the gem part by the first-launch flag, the feather balance into the bar.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnDestroy() override;
};

}  // namespace tuvari
