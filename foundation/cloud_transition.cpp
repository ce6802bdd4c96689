#include "foundation/cloud_transition.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/tween_move.h"

namespace tuvari {

void CloudTransition::Awake() {
  SingletonComponent<CloudTransition>::Awake();
  if (TweenMove* in = _In.Get()) in->OnComplete.Add(this, &CloudTransition::OnCovered);
  GetEngine().DontDestroyOnLoad(&GetGameObject());
  GetGameObject().SetActive(false);
}

void CloudTransition::Show(std::function<void()> onShown) {
  OnShown = std::move(onShown);
  TweenMove* in = _In.Get();
  const bool uncovering = hideTween_.IsActive();
  hideTween_.Kill();
  if (!GetGameObject().ActiveSelf()) {
    // The entry move's enable hook builds and plays it: that is the one move of
    // this Show, and playing it again below changes nothing.
    _isShown = false;
    GetGameObject().SetActive(true);
  } else if (uncovering) {
    // Turning back: the entry move has finished, so it runs again from the start.
    _isShown = false;
    if (in) {
      in->SetEnabled(false);
      in->SetEnabled(true);
    }
  }
  if (!_isShown && in) in->tween.Play();
  // Already covered, or no entry move to wait for: covered now.
  if (_isShown || !in || !in->tween.IsPlaying()) OnCovered();
}

void CloudTransition::OnCovered() {
  _isShown = true;
  // Taken first, so a second completion (or a callback that calls Show) cannot run it again.
  auto shown = std::move(OnShown);
  OnShown = nullptr;
  if (shown) shown();
}

void CloudTransition::Hide(std::function<void()> onHidden) {
  OnHidden = std::move(onHidden);
  RectTransform* child = _child.Get();
  RectTransform* self = _self.Get();
  hideTween_.Kill();
  if (!child || !self) {
    OnUncovered();
    return;
  }
  Vector2 offScreen{-(self->GetRect().width * _coeff) - _magicValue, 0};
  Handle<CloudTransition> me(this);
  hideTween_ = Tweens::AnchorPos(*child, offScreen, _animationTime).SetEase(Ease::Linear).OnComplete([me] {
    if (CloudTransition* c = me.Get()) c->OnUncovered();
  });
}

void CloudTransition::OnUncovered() {
  _isShown = false;
  hideTween_ = Tween();
  auto hidden = std::move(OnHidden);
  OnHidden = nullptr;
  if (hidden) hidden();
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
