#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "meta/authored_configs.h"
#include "meta/rank_system.h"
#include "meta/screen_rank_up.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

constexpr float kBadgeSpacing = 168;
constexpr float kBadgeSize = 128;
constexpr float kBadgeInset = (kBadgeSpacing - kBadgeSize) / 2;
constexpr Vector2 kCardSize{1000, 1250};
constexpr Vector2 kStripSize{900, 220};
// The strip stands where the big picture stands under the title: the screen
// hides the picture as it shows the strip, so the two never show together.
constexpr float kStripY = 300;
// The strip's view, inside the rounded ends of its frame, holds five badge
// places: with no offset on the scroll target, a badge scrolled to the
// middle and the strip's two ends both leave the view's edges in the gaps
// between badges, so the strip at rest shows whole badges only.
constexpr int kBadgesInView = 5;
constexpr Vector2 kViewSize{kBadgeSpacing * kBadgesInView, kStripSize.y};
constexpr float kPipSize = kBadgeSize * 3 / 8;
constexpr Color kPipColour{0.2f, 0.2f, 0.26f};

// One badge per rank, left to right in ladder order.
void Badges(Engine& engine, GameObject& content) {
  auto families = AuthoredPlayerRankConfig();
  for (int rank = 0; rank < Enums::RankCount; ++rank) {
    const auto value = static_cast<Enums::Rank>(rank);
    // Pivot on the left edge: the strip's scroll target adds half a badge to reach its centre.
    GameObject& badge = Node(engine, "Badge" + std::to_string(rank), &content, {0, 0.5f},
                             {kBadgeSpacing * static_cast<float>(rank) + kBadgeInset, 0}, {kBadgeSize, kBadgeSize});
    badge.GetComponent<RectTransform>()->SetPivot({0, 0.5f});
    PlayerRankData family;
    families->GetPlayerRankData(value, family);
    Image& image = AddImage(badge, "trophy", family.Color);
    image.type = Image::Type::Simple;
    // The digit on a dark pip in the badge's clear lower corner: it reads
    // whatever the family's colour, clear of the trophy's own letter.
    GameObject& pip = Node(engine, "Pip", &badge, {1, 0}, {-kPipSize / 2, kPipSize / 2}, {kPipSize, kPipSize});
    AddImage(pip, "coin", kPipColour).type = Image::Type::Simple;
    const std::string digit = RankSystem::GetFormattedRankDigit(value);
    AddLabel(engine, "Digit", &pip, digit, 32, kCentre, {0, 0}, {kPipSize, kPipSize}).SetColor(Color::White());
  }
}

ScrollRect& BadgeStrip(Engine& engine, GameObject& card, GameObject*& scroller) {
  GameObject& strip = Node(engine, "BadgeStrip", &card, {0.5f, 0.5f}, {0, kStripY}, kStripSize);
  AddImage(strip, "panel", Color{0.9f, 0.9f, 0.95f});
  GameObject& viewport = Node(engine, "Viewport", &strip, kCentre, {0, 0}, kViewSize);
  viewport.AddComponent<RectMask2D>();
  GameObject& content = CreateUiObject(engine, "Badges", &viewport);
  auto* rect = content.GetComponent<RectTransform>();
  rect->SetAnchors({0, 0.5f}, {0, 0.5f});
  rect->SetPivot({0, 0.5f});
  rect->SetSizeDelta({kBadgeSpacing * Enums::RankCount, kStripSize.y});
  rect->SetAnchoredPosition({0, 0});
  Badges(engine, content);
  auto* scroll = strip.AddComponent<ScrollRect>();
  scroll->content = rect;
  scroll->viewport = viewport.GetComponent<RectTransform>();
  scroll->vertical = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroller = &strip;
  return *scroll;
}

}  // namespace

void BuildRankUp(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& card = Dialog(engine, "RankUpScreen", &uiParent, kCardSize);
  GameObject& panel = *card.GetParent();
  AddLabel(engine, "Title", &card, "RANK UP!", 96, {0.5f, 1}, {0, -110}, {900, 140});
  GameObject& feather = Node(engine, "BigFeather", &card, kCentre, {0, kStripY}, {260, 260});
  Image& featherImage = AddImage(feather, "trophy");
  featherImage.type = Image::Type::Simple;
  Text& rankText = AddLabel(engine, "RankText", &card, "", 72, {0.5f, 0.5f}, {0, 100}, {900, 110});
  GameObject& counter = Node(engine, "FeathersCounter", &card, {0.5f, 0.5f}, {0, -30}, {900, 110});
  Text& feathers = AddLabel(engine, "FeathersText", &counter, "", 72, {0.5f, 0.5f}, {0, 0}, {900, 110});

  auto* screen = panel.AddComponent<ScreenRankUp>();
  screen->_BigFeather = &featherImage;
  screen->_RankText = &rankText;
  screen->_FeathersText = &feathers;
  GameObject* scroller = nullptr;
  screen->scrollRect = &BadgeStrip(engine, card, scroller);
  screen->Scroller = scroller;
  screen->content = screen->scrollRect->content;
  screen->offset = 0;

  Button& share = AddButton(engine, "RankUpShareButton", &card, "button", "", {0.5f, 0}, {0, 430}, {560, 140});
  AddFeel(share, {.guard = ButtonGuard::kClaim});
  screen->_ShareText = &AddLabel(engine, "ShareText", &share.GetGameObject(), "", 48, {0.5f, 0.5f}, {0, 0}, {540, 120});
  screen->_ShareBtn = &share.GetGameObject();
  Button& done = AddButton(engine, "RankUpDoneButton", &card, "button", "DONE", {0.5f, 0}, {0, 240}, {440, 160});
  AddFeel(done, {.guard = ButtonGuard::kSceneLoad});
  Handle<ScreenRankUp> owner(screen);
  done.onClick.AddListener([owner] {
    if (owner) owner->Done();
  });
  screen->_PointsContinue = &done.GetGameObject();
  screen->_PointsOpenBtn = &AddLabel(engine, "RankUpHint", &card, "YOUR REWARD IS IN!", 40, {0.5f, 0}, {0, 100}, {800, 70})
                                .GetGameObject();
  ui._RankUpScreen = &Hidden(panel);
}

}  // namespace tuvari::InterfaceParts
