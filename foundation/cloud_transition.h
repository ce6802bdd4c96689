#pragma once
#include <functional>

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "foundation/singleton_component.h"

namespace tuvari {

class RectTransform;
class TweenMove;

// The cloud overlay that covers the screen while a scene loads. It keeps
// itself across scene loads and is inactive while idle. Show activates it,
// which plays the clouds' entry move `_In` (a TweenMove under the overlay);
// when that move completes the screen is covered and the Show callback runs
// once. Hide slides the cloud layer off to the left and then deactivates the
// overlay, which puts the clouds back where they were created.
class CloudTransition : public SingletonComponent<CloudTransition> {
 public:
  Handle<TweenMove> _In;
  // The overlay's full-screen rectangle and the cloud layer that moves.
  Handle<RectTransform> _self;
  Handle<RectTransform> _child;
  float _animationTime = 0.5f;  // seconds of the exit move
  float _magicValue = 295;      // extra exit distance, interface units
  float _coeff = 2;             // screen widths of the exit move

  // Run when covered (once per Show) and when uncovered.
  std::function<void()> OnShown;
  std::function<void()> OnHidden;

  // Covers the screen, then runs `onShown`. A Show before the cover completes
  // replaces the callback; a Show while uncovering turns back and covers again.
  void Show(std::function<void()> onShown);
  // Uncovers the screen, then runs `onHidden` and goes idle.
  void Hide(std::function<void()> onHidden = {});
  // Covered and not yet uncovered.
  bool IsShown() const { return _isShown; }
  // The clouds are on their way out after a load.
  bool IsUncovering() const { return hideTween_.IsActive(); }

 protected:
  void Awake() override;

 private:
  void OnCovered();
  void OnUncovered();

  bool _isShown = false;
  Tween hideTween_;
};

}  // namespace tuvari
