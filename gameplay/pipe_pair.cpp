#include "gameplay/pipe_pair.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "foundation/object_pool.h"
#include "gameplay/game_controller.h"

namespace tuvari {
namespace {

float CameraLeftEdge() {
  Camera* camera = Camera::Main();
  return camera ? camera->ViewportToWorldPoint({0, 0, 0}).x : 0.0f;
}

}  // namespace

void PipePair::Awake() {
  if (!_TopPipeImg.empty())
    if (SpriteRenderer* top = _TopPipeImg.front().Get()) width = top->GetBounds().size.x;
  camX = CameraLeftEdge();
  GameController::OnDeath.Add([this](Enums::DeathType) { StopSlide(); }, this);
  if (FreezesOnStop()) GameController::OnStop.Add([this] { StopSlide(); }, this);
}

void PipePair::OnEnable() {
  handOverDue_ = false;
  StartCoroutine(WaitAndSlide());
}

Routine PipePair::WaitAndSlide() {
  // A wait is first checked in the next frame, which would hold back a pair
  // placed during the round for a frame while the others move.
  if (!GameController::RoundIsPlaying()) co_await WaitUntil{[] { return GameController::RoundIsPlaying(); }};
  // Speed-based: the duration is fixed from the distance when the slide starts.
  t = Tweens::MoveX(GetTransform(), camX - width, SlideSpeed())
          .SetSpeedBased()
          .SetEase(Ease::Linear)
          .OnComplete([this] { handOverDue_ = true; });
}

void PipePair::LateUpdate() {
  if (std::exchange(handOverDue_, false)) HandOver();
}

void PipePair::HandOver() {
  // The next pair leaves the pool while this one is still active.
  SpawnNext();
  Tweens::Kill(&GetTransform());
  GetGameObject().SetActive(false);
  if (ObjectPooling* pool = ObjectPooling::instance.Get())
    if (Transform* parent = pool->PoolParent()) GetTransform().SetParent(parent);
}

void PipePair::PlaceHalves(int id, float center, float halfOpening) {
  ID = id;
  if (GameObject* top = _PipeTop.Get()) {
    top->SetActive(true);
    top->GetTransform().SetLocalPosition({0, halfOpening, 0});
  }
  if (GameObject* bottom = _PipeBottom.Get()) {
    bottom->SetActive(true);
    bottom->GetTransform().SetLocalPosition({0, -halfOpening, 0});
  }
  Transform& transform = GetTransform();
  transform.SetLocalPosition({transform.GetLocalPosition().x, center, 0});
}

}  // namespace tuvari
