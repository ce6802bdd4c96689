/*
 * Builds the popup that shows what was earned while the player was away. The elements are created
 * from the outside in: a dark backdrop, a panel, an outer and an inner frame, then the contents of
 * the inner one. The OfflineEarnings component on the root receives pointers to the parts it works
 * with, and Buttons and FeatherBurst add theirs to the same component. SpacedFeather makes a
 * separate sprite with a transparent margin for the label of the pack button.
 */
#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/draw/sprite_pictures.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/offline_earnings.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

// The pack and share buttons both stand here with the same size, so showing both at once would put
// one on top of the other.
constexpr Vector2 kBonusButtonAt{0, -400};
constexpr Vector2 kButtonSize{560, 140};

// The result is dereferenced without a test, so the element must have a RectTransform.
RectTransform& Rect(GameObject& element) { return *element.GetComponent<RectTransform>(); }

// The feather that ends the pack's label ("... = 1K<sprite=10>", no space
// before it), drawn with a gap of a quarter of its width on its left.
SpriteRef SpacedFeather() {
  const SpriteRef feather = SpriteLibrary::Get("icon_feather");
  const PixelImage& picture = SpritePicture(feather);
  // With no sprite or an empty picture there are no pixels to copy, and the label gets the sprite
  // as it is.
  if (!feather || picture.width <= 0) return feather;
  // Whole-number division: a picture 64 wide gets a gap of 16 and becomes 80 wide, while one under
  // 4 pixels gets none.
  const int gap = picture.width / 4;
  auto spaced = std::make_shared<PixelImage>();
  spaced->width = picture.width + gap;
  spaced->height = picture.height;
  // Four bytes per pixel, all zero, which is fully transparent; the gap is simply the part that
  // the copy below leaves untouched.
  spaced->rgba.assign(static_cast<size_t>(spaced->width * spaced->height * 4), 0);
  const size_t row = static_cast<size_t>(picture.width * 4);
  // Goes row by row because the two pictures differ in width. With 64 and 80 pixels, row 1 is read
  // from byte 256 and written from byte (80 + 16) * 4 = 384.
  for (int y = 0; y < picture.height; ++y)
    std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                row, spaced->rgba.begin() + static_cast<std::ptrdiff_t>((y * spaced->width + gap) * 4));
  // Works on a copy, since the sprite from the library is shared and other places draw it without
  // the gap. Rect and image have to change together, or the sprite would cover the wrong part of
  // the new picture.
  Sprite copy = *feather;
  copy.name += "_spaced";
  copy.rect = {0, 0, static_cast<float>(spaced->width), static_cast<float>(spaced->height)};
  copy.label.clear();
  // The move leaves spaced empty, so the rect has to be filled from it before this.
  copy.image = std::move(spaced);
  return std::make_shared<const Sprite>(std::move(copy));
}

void FeatherBurst(Engine& engine, GameObject& inner, OfflineEarnings& popup) {
  GameObject& burst = Hidden(Fill(engine, "FeatherBurst", &inner));
  // Five feathers in steps of 120, from -240 to 240, which centres the row; at 80 wide they have
  // 40 between them.
  for (int i = 0; i < 5; ++i)
    AddImage(Node(engine, "Feather", &burst, kCentre, {-240.0f + 120.0f * static_cast<float>(i), 260}, {80, 80}),
             "icon_feather")
        .type = Image::Type::Simple;
  popup._Feathers = &burst;
}

void Buttons(Engine& engine, GameObject& inner, OfflineEarnings& popup) {
  Button& collect = AddButton(engine, "OfflineCollectButton", &inner, "button", "COLLECT", kCentre, {0, -167.9619f},
                              kButtonSize);
  popup._Collect = &collect;
  popup._CollectBtn = collect.GetGameObject().GetComponent<RectTransform>();
  Button& pack = AddButton(engine, "OfflinePackButton", &inner, "button_on", " ", kCentre, kBonusButtonAt, kButtonSize);
  popup._Collect2x = &pack;
  // The pack's label ends with sprite 10, the feather pack.
  Text& packLabel = *pack.GetGameObject().GetComponentInChildren<Text>(true);
  // Index 10 needs at least eleven entries. The new ones before it stay empty, so a label that
  // uses sprites 0 to 9 here would need them set too.
  packLabel.inlineSprites.resize(11);
  packLabel.inlineSprites[10] = SpacedFeather();
  Button& share = AddButton(engine, "OfflineShareButton", &inner, "button", " ", kCentre, kBonusButtonAt, kButtonSize);
  popup._Collect2xShare = &share;
  // No guard: the popup switches its three buttons off at the first tap itself.
  for (Button* button : {&collect, &pack, &share}) AddFeel(*button);
}

}  // namespace

void BuildOfflineEarnings(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& root = Fill(engine, "OfflineEarnings", &uiParent);
  AddImage(root, "", Color{0, 0, 0, 0.6f});
  auto* backdrop = root.AddComponent<CanvasGroup>();

  GameObject& panel = Node(engine, "OfflinePanel", &root, kCentre, {0, 0}, {850, 1306.248f});
  // Panel and outer frame have the same size but are two objects, so the component can move or
  // scale one without the other; what is done to the panel carries both frames along.
  GameObject& outer = Node(engine, "Outer", &panel, kCentre, {0, 0}, {850, 1306.248f});
  AddImage(outer, "panel", Color{1.0f, 0.86f, 0.45f});
  GameObject& inner = Node(engine, "Inner", &outer, kCentre, {0, 0}, {800, 1139.638f});
  AddImage(inner, "panel");
  AddLabel(engine, "Title", &inner, "WELCOME BACK!", 64, kTop, {0, -90}, {740, 110});
  AddLabel(engine, "Subtitle", &inner, "YOUR BIRD EARNED WHILE YOU WERE AWAY", 34, kTop, {0, -190}, {740, 90});
  GameObject& circle = Node(engine, "Circle", &inner, kCentre, {0, 174.7527f}, {360, 360});
  AddImage(circle, "glow", Color{1, 0.95f, 0.6f}).type = Image::Type::Simple;
  GameObject& feather = Node(engine, "Feather", &inner, kCentre, {-172.8f, 41.93727f}, {120, 120});
  AddImage(feather, "icon_feather").type = Image::Type::Simple;
  Text& earnings = AddLabel(engine, "EarningsText", &inner, "X0", 72, kCentre, {64.076f, 39.2f}, {420, 120});

  // Added before Buttons and FeatherBurst, which write their pointers into it, and after the
  // elements whose addresses it takes.
  auto* popup = root.AddComponent<OfflineEarnings>();
  popup->_BG = backdrop;
  popup->_Panel = &Rect(panel);
  popup->_Outer = &Rect(outer);
  popup->_Inner = &Rect(inner);
  popup->_Circle = &Rect(circle);
  popup->_Feather = &Rect(feather);
  popup->_EarningsText = &earnings;
  popup->_EarningText = earnings.GetGameObject().GetComponent<RectTransform>();
  Buttons(engine, inner, *popup);
  FeatherBurst(engine, inner, *popup);
  // The root is hidden as a whole, so the one pointer in the controller is enough to show the
  // popup; the feather burst has its own switch and stays hidden then.
  ui._OfflineEarnings = &Hidden(root);
}

}  // namespace tuvari::InterfaceParts
