/*
 * Spawns wind streaks from an endless routine and passes helmet events between the interface, the
 * bird and the shown helmet object. Start measures the streak and the screen edges once; each
 * streak then gets its own SpriteMover, which carries it left and destroys it without further help
 * from the spawner.
 */
#include "gameplay/wind_spawner.h"

#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/platform/random.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/player_parent.h"
#include "gameplay/round_hooks.h"

namespace tuvari {

void WindSpawner::OnEnable() {
  if (Event<>* equip = RoundHooks::EquipHelmetEvent()) equip->Add(this, &WindSpawner::OnHelmetClicked);
  if (PlayerParent* bird = gameBird.Get()) bird->OnHelmetLost.Add(this, &WindSpawner::OnHelmetLost);
}

// Mirrors OnEnable, so that enabling again does not add the handlers twice.
void WindSpawner::OnDisable() {
  if (Event<>* equip = RoundHooks::EquipHelmetEvent()) equip->Remove(this, &WindSpawner::OnHelmetClicked);
  if (PlayerParent* bird = gameBird.Get()) bird->OnHelmetLost.Remove(this, &WindSpawner::OnHelmetLost);
}

void WindSpawner::OnHelmetClicked() {
  if (GameObject* shown = helmet.Get()) shown->SetActive(true);
  if (PlayerParent* bird = gameBird.Get()) bird->EquipHelmet();
}

void WindSpawner::OnHelmetLost() {
  if (GameObject* shown = helmet.Get()) shown->SetActive(false);
}

float WindSpawner::MeasureTemplateHalfWidth() const {
  if (!spritePrefab) return 0;
  // A template is a builder: measure one throw-away copy, switched off at once.
  GameObject* probe = GetEngine().Instantiate(spritePrefab, Vector3::Zero());
  probe->SetActive(false);
  const SpriteRenderer* sprite = probe->GetComponent<SpriteRenderer>();
  const float half = sprite ? sprite->GetBounds().size.x * 0.5f : 0.0f;
  GetEngine().Destroy(probe);
  return half;
}

void WindSpawner::Start() {
  Camera* camera = Camera::Main();
  mainCamera = camera;
  // Must come before the edges, which both include the half width.
  spriteHalfWidth = MeasureTemplateHalfWidth();
  if (camera) {
    // The edges are pushed outwards so streaks appear and vanish out of sight: with the screen
    // spanning -10 to 10, half width 2 and offset 1, they become 13 and -12. Without a camera both
    // stay as they were.
    screenRightEdge =
        camera->ScreenToWorldPoint({static_cast<float>(Screen::Width()), 0, 0}).x + spawnOffset + spriteHalfWidth;
    screenLeftEdge = camera->ScreenToWorldPoint({0, 0, 0}).x - spriteHalfWidth;
  }
  StartCoroutine(Bursts());
}

Routine WindSpawner::Bursts() {
  for (;;) {
    // The integer range leaves out its upper end, so this gives 1 or 2.
    const int streaks = Random::Range(1, 3);
    for (int i = 0; i < streaks; ++i) SpawnStreak();
    co_await WaitForSeconds{spawnInterval};
  }
}

float WindSpawner::ScaleForSpeed(float speed) const {
  const float low = moveSpeed - speedOffset;
  const float high = moveSpeed + speedOffset;
  // With the default 50 and 15 the range is 35 to 65, so speed 50 gives t = 0.5 and scale 0.85. A
  // zero-width range would divide by zero, hence the fixed 0.
  const float t = high == low ? 0.0f : Mathf::Clamp01((speed - low) / (high - low));
  return 0.7f + 0.3f * t;
}

void WindSpawner::SpawnStreak() {
  if (!spritePrefab) return;
  const float x = screenRightEdge + Random::Range(0.0f, 3.0f);
  const float y = Random::Range(-2.0f, 14.0f);
  GameObject* streak = GetEngine().Instantiate(spritePrefab, Vector3(x, y, 0));
  const float speed = Random::Range(moveSpeed - speedOffset, moveSpeed + speedOffset);
  // The mover gets the left edge as it is now; later changes to screenLeftEdge do not reach
  // streaks in flight.
  streak->AddComponent<SpriteMover>()->Initialize(speed, screenLeftEdge);
  const float scale = ScaleForSpeed(speed);
  Vector3 local = streak->GetTransform().GetLocalScale();
  streak->GetTransform().SetLocalScale({scale, scale, local.z});
}

void SpriteMover::Update() {
  Transform& transform = GetTransform();
  Vector3 p = transform.GetPosition();
  p.x -= moveSpeed * Time::DeltaTime();
  transform.SetPosition(p);
  if (p.x < destroyPosition) GetEngine().Destroy(&GetGameObject());
}

}  // namespace tuvari
