#include "foundation/flip_book_animator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace tuvari {

void FlipBookAnimator::Play(int startIndex) {
  if (!IsPlaying()) ForcePlay(startIndex);
}

void FlipBookAnimator::ForcePlay(int startIndex) {
  if (_frames.empty()) {
    Stop();
    return;
  }
  TakeRenderer();
  // Enabling runs the enable hook at once, which restarts at frame 0; the
  // index below is set after it, so the caller's start index wins.
  SetEnabled(true);
  FrameIndex = startIndex;
  ShowIndex(startIndex, false);
  _updateLeft = 1.0f / _frameRate;
}

void FlipBookAnimator::Stop() { DisableIfAllowed(); }

void FlipBookAnimator::SetFrameStop(int index) {
  FrameIndex = index;
  DisableIfAllowed();
}

void FlipBookAnimator::DisableIfAllowed() {
  if (MayDisable()) SetEnabled(false);
}

void FlipBookAnimator::ShowIndex(int index, bool stepping) {
  if (index < 0 || index >= FrameCount()) return;
  const SpriteRef& sprite = _frames[static_cast<size_t>(index)];
  if (stepping)
    ShowStepFrame(sprite);
  else
    ShowFrame(sprite);
}

void FlipBookAnimator::Update() {
  if (_frames.empty() || _frameRate == 0) {
    DisableIfAllowed();
    return;
  }
  const float frameTime = 1.0f / _frameRate;
  const float dt = IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  _updateLeft -= std::min(frameTime, dt);
  if (_updateLeft > 0) return;
  _updateLeft += frameTime;
  ++FrameIndex;
  if (FrameIndex >= FrameCount()) {
    if (!Loop) {
      FinishPlay();
      return;
    }
    FrameIndex = 0;
  }
  ShowIndex(FrameIndex, true);
}

void FlipBookAnimator::FinishPlay() {
  if (DeactivateGOAfterPlay) {
    GetGameObject().SetActive(false);
  } else if (OnComplete) {
    // Taken out first: the callback may set a new one, or destroy this.
    auto done = std::move(OnComplete);
    OnComplete = nullptr;
    done();
    if (!IsAlive()) return;
  }
  DisableIfAllowed();
}

}  // namespace tuvari
