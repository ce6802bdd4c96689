/*
 * Scrolls a row of bars and recycles those that leave on the left. spawnedBars stays in row order,
 * so its last entry is the one a recycled bar is placed behind.
 */
#include "gameplay/bar_spawner.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace tuvari {

void BarSpawner::Start() {
  spawnedBars.clear();
  // Empty handles are dropped here, so front() below has an object to measure.
  for (const Handle<GameObject>& bar : _Bars)
    if (bar) spawnedBars.push_back(bar);
  if (spawnedBars.empty()) return;
  if (auto* sprite = spawnedBars.front()->GetComponent<SpriteRenderer>()) barWidth = sprite->GetBounds().size.x;
}

void BarSpawner::Update() {
  barsToReposition.clear();
  Camera* camera = Camera::Main();
  const float leftEdge = camera ? camera->ScreenToWorldPoint({0, 0, 0}).x : 0.0f;
  for (const Handle<GameObject>& bar : spawnedBars) {
    if (!bar) continue;
    Transform& transform = bar->GetTransform();
    Vector3 p = transform.GetPosition();
    p.x -= kSpeed * Time::DeltaTime();
    transform.SetPosition(p);
    // Half the width is added to compare the bar's right edge, so a bar moves only when it is
    // wholly out of view.
    if (p.x + barWidth * 0.5f < leftEdge) barsToReposition.push_back(bar);
  }
  // Moved after the loop, because MoveToBack erases from and appends to the vector being walked.
  for (const Handle<GameObject>& bar : barsToReposition) MoveToBack(bar);
}

void BarSpawner::MoveToBack(const Handle<GameObject>& bar) {
  const GameObject* last = spawnedBars.back().Get();
  if (!last) return;
  Transform& transform = bar->GetTransform();
  Vector3 local = transform.GetLocalPosition();
  // The widths cancel out: with the last bar at x 24, this one goes to 32 whatever barWidth is.
  local.x = last->GetTransform().GetLocalPosition().x + barWidth + (kSpacing - barWidth);
  transform.SetLocalPosition(local);
  spawnedBars.erase(std::find(spawnedBars.begin(), spawnedBars.end(), bar));
  spawnedBars.push_back(bar);
}

}  // namespace tuvari
