/*
 * Builds the pieces the scenes create in numbers: pipe pairs, ground tiles, wind streaks and score
 * digits, along with the finish pipe. A pipe pair is a root with one pair component, two halves
 * and a trigger in the opening, and the style decides which component it gets. That component goes
 * on first, because the halves register themselves in it and the pickup step looks it up by type.
 * Most pieces are returned as templates to be run later, while the finish pipe is built straight
 * onto an object the caller supplies.
 */
#include "scenes/round_templates.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/background_spawner.h"
#include "gameplay/game_feather.h"
#include "gameplay/ground_tile.h"
#include "gameplay/menu_feather.h"
#include "gameplay/menu_pipe.h"
#include "gameplay/og_pipes.h"
#include "gameplay/original_pipes.h"
#include "gameplay/rivals_pipes.h"
#include "gameplay/tags.h"
#include "scenes/scene_layout.h"
#include "scenes/scene_parts.h"

namespace tuvari {
namespace {

constexpr float kPipeLength = 24;
constexpr float kPipeColliderWidth = 2.6f;
constexpr float kOpeningZoneHeight = 12;  // inside the narrowest opening

// A half reaching up (top) or down (bottom) from the opening edge.
GameObject& AddHalf(GameObject& root, const char* name, const char* sprite, float direction, Color tint, PipePair& pair,
                    bool top) {
  GameObject& half = *root.GetEngine().CreateObject(name, &root);
  half.SetTag(Tags::Pipe);
  SpriteRenderer& renderer = SceneParts::AddSprite(half, sprite, SceneLayout::kPipeOrder, tint);
  // The half's origin is its opening edge, so the box centre lies half a length away: the top half
  // covers y 0 to 24 and the bottom half -24 to 0. Moving a half therefore moves the edge of the
  // opening directly.
  SceneParts::AddBox(half, {kPipeColliderWidth, kPipeLength}, {0, direction * kPipeLength / 2}, true);
  (top ? pair._TopPipeImg : pair._BottomPipeImg).emplace_back(&renderer);
  (top ? pair._PipeTop : pair._PipeBottom) = &half;
  return half;
}

GameObject& AddOpeningTrigger(GameObject& root, const char* name, const char* tag) {
  GameObject& zone = *root.GetEngine().CreateObject(name, &root);
  zone.SetTag(tag);
  // A thin trigger centred on the root, reaching 6 up and 6 down. The tag alone tells a score zone
  // from a finish line.
  SceneParts::AddBox(zone, {0.5f, kOpeningZoneHeight}, {0, 0}, true);
  return zone;
}

GameObject& AddFeather(GameObject& root) {
  GameObject& feather = *root.GetEngine().CreateObject("Feather", &root);
  SceneParts::AddSprite(feather, "feather", SceneLayout::kPipeOrder + 1);
  SceneParts::AddBox(feather, {1, 1.6f}, {0, 0}, true);
  feather.AddComponent<GameFeather>();
  // Starts switched off; the pair component receives the pointer in AddPickup and can show it from
  // there.
  feather.SetActive(false);
  return feather;
}

// The demo pickup sits in the opening's centre; its "+" text rises above it.
void AddMenuFeather(GameObject& root) {
  GameObject& pickup = *root.GetEngine().CreateObject("MenuFeather", &root);
  SceneParts::AddSprite(pickup, "feather", SceneLayout::kPipeOrder + 1);
  SceneParts::AddBox(pickup, {1, 1.6f}, {0, 0}, true);
  auto* feather = pickup.AddComponent<MenuFeather>();
  GameObject& text = *root.GetEngine().CreateObject("PickupText", &root);
  text.GetTransform().SetLocalPosition({0, 1.5f, 0});
  SceneParts::AddSprite(text, "feather", SceneLayout::kPipeOrder + 1, Color::White().WithAlpha(0.6f));
  text.SetActive(false);
  feather->_Text = &text;
  auto* reset = root.AddComponent<MenuPipe>();
  // MenuPipe is given both objects: its feather field takes the text and its pickup field the
  // collectable itself.
  reset->feather = &text;
  reset->pickup = &pickup;
}

PipePair& AddPairComponent(GameObject& root, PipeStyle style) {
  switch (style) {
    case PipeStyle::Classic: return *root.AddComponent<OGPipes>();
    case PipeStyle::Quest: return *root.AddComponent<Original::Pipes>();
    case PipeStyle::Rivals: return *root.AddComponent<Rivals::Pipes>();
  }
  // Reached just for a value outside the enumerators, so the function returns a valid pair on
  // every path.
  return *root.AddComponent<Original::Pipes>();
}

void BuildPair(GameObject& root, PipeStyle style, Color tint, const char* topSprite, const char* bottomSprite) {
  // Must come before the halves, which store their objects and renderers in this pair.
  PipePair& pair = AddPairComponent(root, style);
  AddHalf(root, "PipeTop", topSprite, 1, tint, pair, true);
  AddHalf(root, "PipeBottom", bottomSprite, -1, tint, pair, false);
}

// Earth under the ground for the screens that see below it; the tile's width is its ground sprite's.
void AddSoil(GameObject& tile, Color tint) {
  constexpr Color kSoil{0.5f, 0.35f, 0.2f};
  // Half of both heights added together puts the soil's top edge exactly on the ground's bottom
  // edge, with neither gap nor overlap.
  GameObject& soil = SceneParts::Child(tile, "Soil", {0, -(SceneLayout::kGroundHeight + SceneLayout::kSoilDepth) / 2, 0});
  // Multiplying by the tint keeps the soil in tone with the ground: white leaves the brown as it
  // is, and a red of 0.5 halves its red from 0.5 to 0.25. Alpha comes from the tint alone.
  SpriteRenderer& renderer = SceneParts::AddSprite(
      soil, "white", SceneLayout::kGroundOrder, {kSoil.r * tint.r, kSoil.g * tint.g, kSoil.b * tint.b, tint.a});
  renderer.SetDrawMode(SpriteDrawMode::Sliced);
  renderer.SetSize({SceneLayout::kGroundWidth, SceneLayout::kSoilDepth});
}

// The component found on the root decides the case, so at most one branch applies. A classic pair
// matches neither and gets no feather.
void AddPickup(GameObject& root) {
  if (auto* quest = root.GetComponent<Original::Pipes>()) quest->_Feather = &AddFeather(root);
  if (auto* race = root.GetComponent<Rivals::Pipes>()) race->_Feather = &AddFeather(root);
}

}  // namespace

ObjectTemplate RoundTemplates::PipePair(PipeStyle style, Color tint, const char* name) {
  // Style and tint are copied into the function, so it can run long after this call. The name is a
  // parameter so that one pool can hold the same build twice, as the Rivals pool does for its
  // first pipe.
  return ObjectTemplate{name, [style, tint](GameObject& root) {
                          BuildPair(root, style, tint, "pipe_top", "pipe_bottom");
                          AddOpeningTrigger(root, "ScoreZone", Tags::Score);
                          AddPickup(root);
                        }};
}

ObjectTemplate RoundTemplates::MenuPipePair(Color tint) {
  return ObjectTemplate{kPipes, [tint](GameObject& root) {
                          BuildPair(root, PipeStyle::Quest, tint, "pipe_top", "pipe_bottom");
                          AddOpeningTrigger(root, "ScoreZone", Tags::Score);
                          // Takes the place of AddPickup, so this quest pair's own _Feather field
                          // is not set here.
                          AddMenuFeather(root);
                        }};
}

void RoundTemplates::BuildFinishPipe(GameObject& root, PipeStyle style) {
  // White leaves the finish sprites untinted. The root gets a finish trigger but no score zone and
  // no pickup.
  BuildPair(root, style, Color::White(), "pipe_finish_top", "pipe_finish_bottom");
  GameObject& line = AddOpeningTrigger(root, "FinishLine", Tags::Finish);
  SceneParts::AddSprite(line, "finish_line", SceneLayout::kPipeOrder - 1);
}

ObjectTemplate RoundTemplates::GroundTile(Color tint, std::shared_ptr<Handle<BackgroundSpawner>> spawner) {
  return ObjectTemplate{kGround, [tint, spawner](GameObject& root) {
                          root.SetTag(Tags::Obstacle);
                          root.GetEngine()
                              .CreateObject("Anchor", &root)
                              ->GetTransform()
                              .SetLocalPosition({SceneLayout::kGroundWidth / 2, 0, 0});
                          SceneParts::AddSprite(root, "ground", SceneLayout::kGroundOrder, tint);
                          AddSoil(root, tint);
                          // Solid, unlike the trigger boxes of the pipes, so a bird comes to rest
                          // on the ground.
                          SceneParts::AddBox(root, {SceneLayout::kGroundWidth, SceneLayout::kGroundHeight}, {0, 0}, false);
                          auto* floor = root.AddComponent<Floor>();
                          floor->_Offset = -SceneLayout::kGroundWidth / 2;  // recycle once the right end is past
                          // Reads the handle when the tile is built, not when the template is
                          // made, so the spawner must be stored in it by then.
                          floor->_Spawner = *spawner;
                        }};
}

ObjectTemplate RoundTemplates::WindStreak() {
  return ObjectTemplate{"WindStreak",
                        [](GameObject& root) { SceneParts::AddSprite(root, "wind_streak", SceneLayout::kWindOrder); }};
}

ObjectTemplate RoundTemplates::Digit() {
  return ObjectTemplate{"Digit", [](GameObject& root) {
                          root.AddComponent<RectTransform>()->SetSizeDelta({60, 90});
                          // The image has no sprite yet; the score controllers hold the digit
                          // pictures next to this template.
                          root.AddComponent<Image>();
                        }};
}

}  // namespace tuvari
