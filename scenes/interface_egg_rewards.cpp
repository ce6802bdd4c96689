#include <cmath>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/mathf.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/egg_reward_view.h"
#include "meta/egg_reward_window.h"
#include "meta/spin_wheel_window.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/interface_eggs.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;
using EggUi::Burst;
using EggUi::Picture;

constexpr int kEggViews = 6;

// The wheel's sectors, counter-clockwise from its resting angle, and their labels.
struct Sector {
  WheelRewardMultiplier range;
  const char* label;
};
constexpr Sector kSectors[] = {
    {{0, 45, 2}, "x2"},     {{45, 90, 1.5f}, "x1.5"},   {{90, 135, 3}, "x3"},   {{135, 180, 1}, "x1"},
    {{180, 225, 2}, "x2"},  {{225, 270, 1.5f}, "x1.5"}, {{270, 315, 5}, "x5"},  {{315, 360, 1}, "x1"},
};
constexpr float kWheelTorque = 175;  // newton-metres: about 1200 degrees per second on the shapeless body
constexpr float kWheelStop = 300;    // degrees per second per second
constexpr float kWheelRadius = 300;
// Both buttons' labels, the size at which the paid spin's "100 <gem> = SPIN" fits its button.
constexpr float kWheelLabelSize = 48;
constexpr Vector2 kWheelButton{420, 150};

// A wheel button with its white label at the shared size.
Text& WheelButton(Engine& engine, GameObject& card, const char* name, const char* sprite, const char* labelName,
                  const char* label, float x, Handle<Button>& button) {
  Button& made = AddButton(engine, name, &card, sprite, "", kBottom, {x, 150}, kWheelButton);
  button = &made;
  Text& text = AddLabel(engine, labelName, &made.GetGameObject(), label, kWheelLabelSize, kCentre, {0, 0},
                        {kWheelButton.x - 20, kWheelButton.y - 20});
  text.SetColor(Color::White());
  return text;
}

// One egg of the window: the egg (its two pictures and cracks), the smoke it
// opens into, its feathers and its bursts; the whole egg is its tap target.
EggRewardView& EggView(Engine& engine, GameObject& grid, int index) {
  const std::string n = std::to_string(index);
  const Vector2 at{-300 + 300 * static_cast<float>(index % 3), 170 - 380 * static_cast<float>(index / 3)};
  // No feel: the egg sounds as it cracks, grows in by its own scale, and the
  // window switches it and locks itself while an egg opens or is paid for.
  Button& tap = AddButton(engine, "RewardEgg" + n, &grid, "", "", kCentre, at, {260, 340});
  GameObject& root = tap.GetGameObject();
  root.GetComponent<Image>()->SetColor(Color{1, 1, 1, 0});
  auto* view = root.AddComponent<EggRewardView>();
  view->button = &tap;
  view->_audioSource = root.AddComponent<AudioSource>();
  view->_crackAudioClip = AudioClipLibrary::Get("crack");
  view->_smokeEggParticles = &Burst(engine, "IdleSmoke", root, "smoke", 3, {0, -120});
  view->_smokeEggParticles->looping = true;
  GameObject& egg = Node(engine, "Egg", &root, kCentre, {0, 0}, {240, 300});
  view->egg = &egg;
  view->backGroundImage = Picture(engine, "Back", egg, "egg", {0, 0}, {240, 300}).GetComponent<Image>();
  view->fillImage = Picture(engine, "Fill", egg, "egg", {0, 0}, {200, 260}).GetComponent<Image>();
  view->crack1 = &Picture(engine, "Crack1", egg, "egg_crack", {0, 0}, {240, 300});
  view->crack2 = &Picture(engine, "Crack2", egg, "egg_crack", {0, -30}, {240, 240});
  view->smoke = &Picture(engine, "Smoke", root, "smoke", {0, 0}, {260, 260});
  view->_potentialScoreText = &AddLabel(engine, "RewardEggFeathers" + n, &root, "", 56, kCentre, {0, 0}, {260, 90});
  view->_crackEggParticles = &Burst(engine, "CrackBurst", root, "star", 12);
  view->_feathersCollectedParticles = &Burst(engine, "FeathersBurst", root, "feather", 14);
  return *view;
}

void EggRewardWindowPanel(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = Dialog(engine, "EggRewardWindow", &uiParent, {1000, 1500});
  GameObject& panel = *card.GetParent();
  auto* window = panel.AddComponent<EggRewardWindow>();
  // Top down: the header picture, the title under it, the total, the eggs.
  window->header = Picture(engine, "EggHeader", card, "trophy", {0, 640}, {160, 160}).GetComponent<Image>();
  window->headerSprites = {SpriteLibrary::Get("trophy"), SpriteLibrary::Get("star"), SpriteLibrary::Get("egg_4")};
  AddLabel(engine, "Title", &card, "PICK YOUR EGGS", 72, kTop, {0, -255}, {900, 110});
  window->_currentScoreText = &AddLabel(engine, "EggTotal", &card, "", 64, kTop, {0, -360}, {900, 100});
  GameObject& grid = Node(engine, "Eggs", &card, kCentre, {0, -40}, {960, 800});
  for (int i = 0; i < kEggViews; ++i) window->eggs.push_back(&EggView(engine, grid, i));
  window->_helpText = &AddLabel(engine, "EggHelp", &card, "MORE EGGS COST GEMS", 40, kBottom, {0, 260}, {900, 70});
  Button& go = AddButton(engine, "EggContinueButton", &card, "button", "", kBottom, {0, 120}, {600, 150});
  AddFeel(go);  // no guard: the window switches it and locks itself for the payout
  window->_button = &go;
  window->_buttonText = &AddLabel(engine, "EggContinueText", &go.GetGameObject(), "", 48, kCentre, {0, 0}, {580, 130});
  window->_buttonText->SetColor(Color::White());
  window->_CoinExplode = &Burst(engine, "EggCoinBurst", card, "coin", window->explodeCount);
  window->_FeatherExplode = &Burst(engine, "EggFeatherBurst", card, "feather", window->explodeCount);
  window->_feathersParticles = &Burst(engine, "EggPayoutBurst", card, "feather", 30, {0, -560});
  window->_Attractor = &Burst(engine, "EggAttractor", card, "feather", 10, {0, 600});
  ui._eggRewardWindow = window;
  Hidden(panel);
}

// Sector labels sit where the pointer at the top reads them: a wheel turned
// by the sector's middle angle brings its label under the pointer.
void WheelFace(Engine& engine, GameObject& wheel) {
  int index = 0;
  for (const Sector& sector : kSectors) {
    const float middle = (sector.range.minAngle + sector.range.maxAngle) * 0.5f;
    const float angle = (90 - middle) * Mathf::Deg2Rad;
    const Vector2 at{kWheelRadius * 0.7f * std::cos(angle), kWheelRadius * 0.7f * std::sin(angle)};
    AddLabel(engine, "WheelSector" + std::to_string(index++), &wheel, sector.label, 48, kCentre, at, {140, 70});
  }
}

void WheelWindowPanel(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = Dialog(engine, "WheelWindow", &uiParent, {1000, 1400});
  GameObject& panel = *card.GetParent();
  AddLabel(engine, "Title", &card, "SPIN THE WHEEL", 72, kTop, {0, -100}, {900, 110});
  auto* wheel = panel.AddComponent<SpinWheelWindow>();
  wheel->_currentScoreText = &AddLabel(engine, "WheelScore", &card, "", 64, kTop, {0, -210}, {900, 100});
  GameObject& disc = Picture(engine, "Wheel", card, "coin", {0, 60}, {2 * kWheelRadius, 2 * kWheelRadius});
  WheelFace(engine, disc);
  auto* body = disc.AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetAngularDrag(0);
  wheel->_rigidbody2D = body;
  Picture(engine, "WheelPointer", card, "icon_arrow", {0, 60 + kWheelRadius + 30}, {90, 90})
      .GetTransform()
      .SetLocalEulerAngles({0, 0, -90});
  wheel->_rotatePower = kWheelTorque;
  wheel->_stopPower = kWheelStop;
  for (const Sector& sector : kSectors) wheel->_multipliers.push_back(sector.range);
  wheel->_spinButtonText = &WheelButton(engine, card, "WheelSpinButton", "button", "WheelSpinText", "", -230, wheel->_spinButton);
  WheelButton(engine, card, "WheelCloseButton", "button_on", "Label", "COLLECT", 230, wheel->_closeButton);
  AddFeel(*wheel->_spinButton.Get(), {.guard = ButtonGuard::kPurchase});  // a spin after the free one spends gems
  AddFeel(*wheel->_closeButton.Get(), {.guard = ButtonGuard::kClaim});
  wheel->_particleEffect = &Burst(engine, "WheelPayoutBurst", card, "feather", 30, {0, 60});
  ui._wheelWindow = &Hidden(panel);
}

}  // namespace

// The wheel is built last so that it covers the window that opens it.
void BuildEggRewardScreens(Engine& engine, GameObject& uiParent, UIController& ui) {
  EggRewardWindowPanel(engine, uiParent, ui);
  WheelWindowPanel(engine, uiParent, ui);
}

}  // namespace tuvari::InterfaceParts
