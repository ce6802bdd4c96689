#include "scenes/interface_eggs.h"

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/login_streak.h"
#include "meta/panel.h"
#include "meta/streak_screen.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/ui_kit.h"

namespace tuvari {

UiParticleBurst& EggUi::Burst(Engine& engine, std::string name, GameObject& parent, std::string_view sprite, int count,
                              Vector2 position) {
  GameObject& element = UiKit::Node(engine, std::move(name), &parent, {0.5f, 0.5f}, position, {10, 10});
  auto* burst = element.AddComponent<UiParticleBurst>();
  burst->sprite = SpriteLibrary::Get(sprite);
  burst->count = count;
  burst->playOnEnable = false;
  return *burst;
}

SpriteRef EggUi::Tinted(std::string_view sprite, Color tint) {
  const SpriteRef base = SpriteLibrary::Get(sprite);
  auto copy = std::make_shared<Sprite>(base ? *base : Sprite{});
  copy->tint = tint;
  return copy;
}

GameObject& EggUi::Picture(Engine& engine, std::string name, GameObject& parent, std::string_view sprite,
                           Vector2 position, Vector2 size) {
  GameObject& element = UiKit::Node(engine, std::move(name), &parent, {0.5f, 0.5f}, position, size);
  Image& image = UiKit::AddImage(element, sprite);
  image.type = Image::Type::Simple;
  image.raycastTarget = false;
  return element;
}

namespace InterfaceParts {
namespace {

using namespace UiKit;
using EggUi::Picture;

constexpr float kBarWidth = 980;
constexpr float kBarY = 120;
constexpr const char* kEggSprites[] = {"egg", "egg_1", "egg_2", "egg_3"};
// Where each egg sits along the bar's fill: its share of the progress.
constexpr float kEggMarks[] = {0.253f, 0.501f, 0.749f, 1.0f};
// The fill runs from the bar's left end to the last egg, so long that the
// eggs over their marks stand in the middle of the centred bar: the stretch
// before the first egg matches the bar's end after the last.
constexpr float kFillWidth = kBarWidth / (kEggMarks[0] + kEggMarks[3]);

// An area along a bar's left part, over which its fill grows.
GameObject& FillArea(Engine& engine, GameObject& bar, float height) {
  return Node(engine, "FillArea", &bar, kLeft, {kFillWidth / 2, 0}, {kFillWidth, height});
}

// The bar twice over: a filled image and a slider showing the same value.
void StreakBar(Engine& engine, GameObject& panel, LoginStreak& streak) {
  GameObject& bar = Node(engine, "StreakBar", &panel, kCentre, {0, kBarY}, {kBarWidth, 50});
  AddImage(bar, "panel", Color{0.85f, 0.85f, 0.85f});
  GameObject& fill = Fill(engine, "StreakFill", &FillArea(engine, bar, 50));
  Image& fillImage = AddImage(fill, "slider_fill");
  fillImage.type = Image::Type::Filled;
  fillImage.fillMethod = Image::FillMethod::Horizontal;
  streak._Fill = &fillImage;

  GameObject& line = Node(engine, "StreakSlider", &panel, kCentre, {0, kBarY - 50}, {kBarWidth, 12});
  AddImage(line, "panel", Color{0.8f, 0.8f, 0.8f});
  GameObject& lineFill = Fill(engine, "Fill", &FillArea(engine, line, 12));
  AddImage(lineFill, "slider_fill");
  auto* slider = line.AddComponent<Slider>();
  slider->fillRect = lineFill.GetComponent<RectTransform>();
  slider->interactable = false;  // progress only
  streak._SliderFill = slider;
}

void StreakEgg(Engine& engine, GameObject& panel, LoginStreak& streak, int i) {
  const std::string n = std::to_string(i);
  const float x = kFillWidth * kEggMarks[i] - kBarWidth / 2;
  GameObject& slot = Node(engine, "StreakSlot" + n, &panel, kCentre, {x, kBarY + 230}, {200, 320});
  GameObject& glow = Hidden(Picture(engine, "StreakGlow" + n, slot, "glow", {0, 20}, {260, 260}));
  GameObject& egg = Picture(engine, "StreakEgg" + n, slot, kEggSprites[i], {0, 20}, {150, 190});
  GameObject& badge = Hidden(Picture(engine, "StreakBadge" + n, slot, "badge_ready", {60, 110}, {60, 60}));
  GameObject& check = Hidden(Picture(engine, "StreakCheck" + n, slot, "icon_check", {0, 20}, {90, 90}));
  Text& days = AddLabel(engine, "StreakDays" + n, &slot, "", 40, kBottom, {0, 20}, {200, 60});
  streak._Eggs.push_back(egg.GetComponent<Image>());
  streak._EggsActive.push_back(SpriteLibrary::Get(kEggSprites[i]));
  streak._EggDisable.push_back(EggUi::Tinted(kEggSprites[i], Color{0.55f, 0.55f, 0.55f, 0.8f}));
  streak._DaysText.push_back(&days);
  streak._Check.push_back(&check);
  streak._Notifcation.push_back(&badge);
  streak._EggGlows.push_back(&glow);
}

void LoginStreakPanel(Engine& engine, GameObject& uiParent) {
  GameObject& panel = Hidden(Fill(engine, "LoginStreak", &uiParent));
  AddImage(panel, "panel");
  auto* streak = panel.AddComponent<LoginStreak>();
  // The panel's own colour: one per ready egg, the last while none is ready.
  for (Color tint : {Color{1.0f, 0.95f, 0.8f}, Color{0.85f, 1.0f, 0.85f}, Color{0.85f, 0.9f, 1.0f},
                     Color{0.95f, 0.85f, 1.0f}, Color{0.98f, 0.96f, 0.9f}})
    streak->_Colors.push_back(EggUi::Tinted("panel", tint));
  AddLabel(engine, "Title", &panel, "LOGIN STREAK", 80, kTop, {0, -330}, {900, 120});
  AddLabel(engine, "Hint", &panel, "PLAY EVERY DAY FOR EGGS", 40, kTop, {0, -440}, {900, 80});
  StreakBar(engine, panel, *streak);
  for (int i = 0; i < LoginStreak::kEggCount; ++i) StreakEgg(engine, panel, *streak, i);
  streak->_Arrow = &Hidden(Picture(engine, "StreakArrow", panel, "icon_arrow", {-300, -300}, {90, 90}));
  streak->_ClaimButton =
      &AddButton(engine, "StreakClaimButton", &panel, "button", "CLAIM", kCentre, {0, -300}, {440, 160});
  AddFeel(*streak->_ClaimButton.Get(), {.guard = ButtonGuard::kClaim});
  Button& close = AddButton(engine, "LoginStreakCloseButton", &panel, "button_off", "CLOSE", kBottom, {0, 400},
                            {360, 130});
  AddFeel(close);
  Handle<GameObject> own(&panel);
  close.onClick.AddListener([own] { SetPanel(own, false); });
}

void EggPictures(Engine& engine, GameObject& card, StreakScreen& screen) {
  screen._Glow = &Picture(engine, "StreakEggGlow", card, "glow", {0, 120}, {560, 560});
  screen._Glow2 = &Picture(engine, "StreakEggGlow2", card, "glow", {0, 120}, {760, 760});
  screen._Flash = &Picture(engine, "StreakFlash", card, "flash", {0, 120}, {600, 600});
  screen._EggShadow = &Picture(engine, "StreakEggShadow", card, "egg_shadow", {0, -90}, {300, 80});
  GameObject& egg = Picture(engine, "StreakEgg", card, "egg", {0, 120}, {300, 380});
  screen._EggImage.push_back(egg.GetComponent<Image>());
  for (int i = 0; i < 2; ++i)
    screen._Cracks.push_back(&Picture(engine, "StreakCrack" + std::to_string(i), egg, "egg_crack", {0, 0}, {300, 380}));
  screen._Smoke = &Picture(engine, "StreakSmoke", card, "smoke", {0, 120}, {420, 420});
  screen._Filling = &AddLabel(engine, "StreakFilling", &card, "YOUR EGG IS HERE", 44, kCentre, {0, -190}, {800, 80})
                         .GetGameObject();
}

void EggControls(Engine& engine, GameObject& card, StreakScreen& screen) {
  Handle<StreakScreen> owner(&screen);
  Button& tap = AddButton(engine, "StreakEggButton", &card, "", "", kCentre, {0, 120}, {320, 400});
  tap.GetComponent<Image>()->SetColor(Color{1, 1, 1, 0});
  // No feel: the egg's taps sound as it cracks and opens, and the second tap is the opening.
  tap.onClick.AddListener([owner] {
    if (owner) owner->Open();
  });
  screen._OpenBtn = &tap.GetGameObject();
  // On the egg's button, so it goes with the button when the egg opens; a tap on it taps the egg.
  screen._Open = &AddLabel(engine, "StreakTapHint", &tap.GetGameObject(), "TAP TO OPEN", 52, kCentre, {0, -670},
                           {800, 90})
                      .GetGameObject();
  screen._Awesome = &AddLabel(engine, "StreakAwesome", &card, "AWESOME!", 72, kTop, {0, -230}, {800, 110}).GetGameObject();
  screen._Continue = &AddLabel(engine, "StreakContinue", &card, "CONTINUE", 52, kBottom, {0, 90}, {800, 90}).GetGameObject();
  screen._CoinExplode = &EggUi::Burst(engine, "StreakCoinBurst", card, "coin", 10, {0, 120});
  screen._StarExplode = &EggUi::Burst(engine, "StreakStarBurst", card, "star", 20, {0, 120});
  screen._FeatherExplode = &EggUi::Burst(engine, "StreakFeatherBurst", card, "feather", 10, {0, 120});
}

// Below the egg, once it has opened: the count, then the hint and the continue button.
// The points line stays hidden: nothing counts points, so it would only ever read 0.
void PointScreen(Engine& engine, GameObject& card, StreakScreen& screen) {
  GameObject& points = Node(engine, "StreakPoints", &card, kCentre, {0, -420}, {860, 560});
  screen._PointScreen = &points;
  screen._PointTitle = &AddLabel(engine, "StreakPointTitle", &points, "YOU GOT", 52, kCentre, {0, 200}, {800, 80})
                            .GetGameObject();
  screen._FeathersText = &AddLabel(engine, "StreakFeathersText", &points, "", 72, kCentre, {0, 90}, {800, 120});
  screen._PointsText = &AddLabel(engine, "StreakPointsText", &points, "", 40, kCentre, {0, -20}, {800, 70});
  Hidden(screen._PointsText->GetGameObject());
  screen._PointsOpenBtn = &AddLabel(engine, "StreakCollectHint", &points, "YOUR FEATHERS ARE IN!", 36, kCentre,
                                    {0, -20}, {800, 60})
                               .GetGameObject();
  Button& go = AddButton(engine, "StreakContinueButton", &points, "button", "CONTINUE", kCentre, {0, -160}, {440, 140});
  AddFeel(go, {.guard = ButtonGuard::kSceneLoad});  // after a trophy egg it starts the next round
  Handle<StreakScreen> owner(&screen);
  go.onClick.AddListener([owner] {
    if (owner) owner->CollectPoints();
  });
  screen._PointsContinue = &go.GetGameObject();
}

void EggScreen(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = Dialog(engine, "StreakEarning", &uiParent, {1000, 1500});
  GameObject& panel = *card.GetParent();
  AddLabel(engine, "Title", &card, "YOUR EGG", 80, kTop, {0, -100}, {900, 120});
  auto* screen = panel.AddComponent<StreakScreen>();
  panel.AddComponent<AudioSource>();
  screen->_Clips = {AudioClipLibrary::Get("crack"), AudioClipLibrary::Get("egg_open")};
  EggPictures(engine, card, *screen);
  EggControls(engine, card, *screen);
  PointScreen(engine, card, *screen);
  ui._StreakEarning = &Hidden(panel);
}

}  // namespace

// The panel comes first so that the egg screen its claim opens covers it.
void BuildStreakScreens(Engine& engine, GameObject& uiParent, UIController& ui) {
  LoginStreakPanel(engine, uiParent);
  EggScreen(engine, uiParent, ui);
}

}  // namespace InterfaceParts
}  // namespace tuvari
