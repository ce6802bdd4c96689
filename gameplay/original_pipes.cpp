/*
 * Sets up a quest pair and picks its opening by scene and index, for both the quest levels and the
 * home demo. The spawner calls Setup before it activates the pair, and SpawnNext goes back to
 * whichever spawner the scene has.
 */
#include "gameplay/original_pipes.h"

#include "engine/core/engine.h"
#include "gameplay/original_pipe_spawner.h"
#include "gameplay/pipe_spawner_menu.h"
#include "player/config.h"
#include "player/game_constants.h"

namespace tuvari::Original {
namespace {

using Progression = GameConstants::QuestModeProgressionControl;

bool InHomeScene() {
  Engine* engine = Engine::Current();
  return engine && engine->Scenes().GetActiveScene().GetName() == "Home";
}

}  // namespace

float Pipes::HalfOpeningFor(int id) {
  // Tested first, so the home demo ignores the level's progression and boss values.
  if (InHomeScene()) return Config::OG::_PipeGapVert + kHomeExtraHalfOpening;
  if (PipeSpawner::IsBossPlacement(id)) return Progression::vertGap - Progression::bossLevelDeltaY;
  return Progression::vertGap - Progression::RandomYDelta();
}

void Pipes::Setup(int id, float center) {
  // A pooled pair may still show the feather from its last placement.
  if (GameObject* feather = _Feather.Get()) feather->SetActive(false);
  PlaceHalves(id, center, HalfOpeningFor(id));
}

void Pipes::SetSprite(const std::array<SpriteRef, 2>& sprites) {
  for (const auto& top : _TopPipeImg)
    if (SpriteRenderer* r = top.Get()) r->SetSprite(sprites[0]);
  for (const auto& bottom : _BottomPipeImg)
    if (SpriteRenderer* r = bottom.Get()) r->SetSprite(sprites[1]);
}

// Read when a slide starts, so changing speedAdjuster during a slide affects only the next one.
float Pipes::SlideSpeed() const { return Config::OG::_Speed * speedAdjuster; }

void Pipes::SpawnNext() {
  // The Home scene's menu spawner takes over when there is no quest spawner.
  if (PipeSpawner* spawner = PipeSpawner::inst.Get())
    spawner->Spawn();
  else if (PipeSpawnerMenu* menu = PipeSpawnerMenu::inst.Get())
    menu->Spawn();
}

}  // namespace tuvari::Original
