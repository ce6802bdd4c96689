/*
 * Supplies the recipes for the Rivals scene's bus, computer birds, player skins, lobby icon and
 * characters panel. The public methods return a name together with a build function, and no object
 * exists until that function is run on a root. The build functions capture nothing or a pointer to
 * a string literal, so a template stays usable after the method that made it has returned. Layers,
 * scale and sorting orders come from the shared layout structs, which keeps these objects in step
 * with the scene builder.
 */
#include "scenes/rivals_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "foundation/sprite_animation.h"
#include "gameplay/ai.h"
#include "gameplay/bus_movement.h"
#include "scenes/rivals_layout.h"
#include "scenes/scene_layout.h"
#include "scenes/scene_parts.h"

namespace tuvari {
namespace {

using R = RivalsLayout;

constexpr const char* kBirdColours[] = {"bird_red", "bird_blue", "bird_green"};
// The order here is the order of the race's _Players list, and its length sets how many localPos
// entries the scene builder makes.
constexpr const char* kSkinColours[] = {"bird", "bird_red", "bird_blue"};
// The same size as the player's collider in RivalsSceneBuilder::MakePlayer, so rivals and player
// meet the pipes with equal boxes.
constexpr Vector2 kBirdBox{1.5f, 1.1f};
// The bus body, in the bus's own units: long enough to hold the field behind
// the cab (local x -22..-11.8) and the player's seat below it.
constexpr Vector3 kBusBodyCenter{-12, 1, 0};
// Stretches the sprite child alone; the colliders sit on the root and keep kBusBox.
constexpr Vector3 kBusBodyScale{2.2f, 1.4f, 1};
// In the root's units, before its scale of 0.495: centred on x -12 it spans -27.4 to 3.4, and in
// the world it measures about 15.2 by 3.5.
constexpr Vector2 kBusBox{30.8f, 7};

std::vector<SpriteRef> Frames(std::initializer_list<const char*> names) {
  std::vector<SpriteRef> frames;
  for (const char* name : names) frames.push_back(SpriteLibrary::Get(name));
  return frames;
}

SpriteAnimation& AddWing(GameObject& bird, int order) {
  GameObject& wing = SceneParts::Child(bird, "Wing", {-0.2f, 0, 0});
  // The picture the wing holds while its animation is still disabled.
  SceneParts::AddSprite(wing, "bird_wing_1", order);
  auto* wings = wing.AddComponent<SpriteAnimation>();
  wings->SetFrames(Frames({"bird_wing_0", "bird_wing_1", "bird_wing_2", "bird_wing_3"}));
  wings->SetFps(16);
  wings->SetEnabled(false);  // plays while the bird rises
  return *wings;
}

void BuildComputerBird(GameObject& root, const char* colour) {
  root.SetLayer(R::kRivalBirdLayer);
  root.AddComponent<SortingGroup>();
  auto* body = root.AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);  // rides the bus until its release
  body->SetMass(1);
  body->SetFixedRotation(true);
  SceneParts::AddBox(root, kBirdBox, {0, 0}, false);
  // Their sorting orders come from the bird when it wakes.
  SceneParts::AddSprite(SceneParts::Child(root, "Body", {0, 0, 0}), colour, 0);
  SceneParts::AddSprite(SceneParts::Child(root, "Wing", {-0.2f, 0, 0}), "bird_wing_1", 0);
  // Added last, when the body, the box and both sprite children are already in place for it to
  // find.
  root.AddComponent<AI>();
}

void BuildBus(GameObject& root) {
  root.SetLayer(R::kBusLayer);
  root.GetTransform().SetLocalScale({R::kBusScale, R::kBusScale, 1});
  auto* body = root.AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Kinematic);
  // A kinematic body is not moved by gravity, so this value has no effect until the body type
  // changes.
  body->SetGravityScale(3);  // once crashed it falls like a heavy thing
  body->SetFixedRotation(true);
  auto* bus = root.AddComponent<BusMovement>();
  const Vector2 offset{kBusBodyCenter.x, kBusBodyCenter.y};
  // The order in this list matters: the trigger is entry 0 and the solid box entry 1. Both have
  // the same size and offset, so swapping one for the other leaves the outline of the bus as it
  // was.
  bus->colliders.emplace_back(&SceneParts::AddBox(root, kBusBox, offset, true));
  BoxCollider2D& wreck = SceneParts::AddBox(root, kBusBox, offset, false);
  wreck.SetEnabled(false);
  bus->colliders.emplace_back(&wreck);
  GameObject& look = SceneParts::Child(root, "Body", kBusBodyCenter);
  look.GetTransform().SetLocalScale(kBusBodyScale);
  SceneParts::AddSprite(look, "bus", R::kBusOrder);
  auto* frames = look.AddComponent<SpriteAnimation>();
  // Disabled, so the plain bus sprite stays until an open or crash sequence is played through
  // _SprAnimation.
  frames->SetEnabled(false);
  bus->_SprAnimation = frames;
  bus->_OpenSprs = Frames({"bus_open_0", "bus_open_1", "bus_open_2"});
  bus->_CrashSprs = Frames({"bus_crash_0", "bus_crash_1"});
}

}  // namespace

ObjectTemplate RivalsTemplates::Bus() { return ObjectTemplate{kBus, BuildBus}; }

std::vector<ObjectTemplate> RivalsTemplates::ComputerBirds() {
  std::vector<ObjectTemplate> birds;
  // Captures the pointer by value; it points to a literal, which outlives this loop. The first
  // template is named "Rival_bird_red".
  for (const char* colour : kBirdColours)
    birds.push_back(ObjectTemplate{std::string("Rival_") + colour,
                                   [colour](GameObject& root) { BuildComputerBird(root, colour); }});
  return birds;
}

// A skin is looks alone, without body, collider or layer, since those belong to the player's own
// object.
std::vector<ObjectTemplate> RivalsTemplates::PlayerSkins() {
  std::vector<ObjectTemplate> skins;
  for (const char* colour : kSkinColours)
    skins.push_back(ObjectTemplate{std::string("Skin_") + colour, [colour](GameObject& root) {
                                     // These orders are fixed here with the wing one above the
                                     // body, unlike the computer birds, whose sprites start at 0.
                                     SceneParts::AddSprite(SceneParts::Child(root, "Body", {0, 0, 0}), colour,
                                                           SceneLayout::kBirdOrder);
                                     AddWing(root, SceneLayout::kBirdOrder + 1);
                                   }});
  return skins;
}

ObjectTemplate RivalsTemplates::LobbyBird() {
  return ObjectTemplate{"LobbyBird", [](GameObject& root) {
                          // Matches the 96 by 72 slots and landing spots of the lobby, so an icon
                          // fills its place exactly.
                          root.AddComponent<RectTransform>()->SetSizeDelta({96, 72});
                          root.AddComponent<Image>()->SetSpriteByName("bird_icon");
                        }};
}

ObjectTemplate RivalsTemplates::CharactersPanel() {
  return ObjectTemplate{"CharactersUI", [](GameObject& root) {
                          // The root carries its own canvas, so the panel can be created without a
                          // parent canvas in the scene.
                          root.AddComponent<Canvas>()->sortingOrder = R::kLobbyCanvasOrder;
                          GameObject& panel = CreateUiObject(root.GetEngine(), "Panel", &root);
                          panel.AddComponent<Image>()->SetSpriteByName("panel");
                        }};
}

}  // namespace tuvari
