/*
 * Builds interface elements by creating an object, placing its rectangle and adding components.
 * Node pins an element of a given size to a point and Fill stretches one over its parent; labels,
 * buttons, dialogs and scroll views are composed from these. The returned references let a caller
 * refine the result, as AddButton does when it recolours the label it got from AddLabel.
 */
#include "scenes/ui_kit.h"

#include "engine/core/color_contrast.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "scenes/screen_fitting.h"

namespace tuvari::UiKit {

GameObject& ScaledCanvas(Engine& engine, std::string name, int sortingOrder, Vector2 referenceResolution) {
  GameObject* root = engine.CreateObject(std::move(name));
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = referenceResolution;
  scaler->matchWidthOrHeight = 0.5f;
  // FitCanvas looks up the scaler and copies its reference size, so it has to come after both are
  // set. It also replaces the 0.5 above with the match for the current screen's class.
  ScreenFitting::FitCanvas(*root);
  return *root;
}

GameObject& Node(Engine& engine, std::string name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& element = CreateUiObject(engine, std::move(name), parent);
  auto* rect = element.GetComponent<RectTransform>();
  // With both anchors on one point the size delta is the element's actual size, whatever the size
  // of its parent.
  rect->SetAnchors(anchor, anchor);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return element;
}

GameObject& Fill(Engine& engine, std::string name, GameObject* parent) {
  GameObject& element = CreateUiObject(engine, std::move(name), parent);
  auto* rect = element.GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners the size delta is added to the parent's size, so zero
  // means an exact fit that follows the parent when it resizes.
  rect->SetSizeDelta({0, 0});
  return element;
}

Image& AddImage(GameObject& element, std::string_view sprite, Color color) {
  auto* image = element.AddComponent<Image>();
  if (!sprite.empty()) {
    image->SetSpriteByName(sprite);
    // Slicing keeps a sprite's borders unstretched, so it is set only along with a sprite; a plain
    // colour box keeps the default type.
    image->type = Image::Type::Sliced;
  }
  image->SetColor(color);
  return *image;
}

Text& AddLabel(Engine& engine, std::string name, GameObject* parent, std::string text, float fontSize, Vector2 anchor,
               Vector2 position, Vector2 size, Alignment alignment) {
  GameObject& element = Node(engine, std::move(name), parent, anchor, position, size);
  auto* label = element.AddComponent<Text>();
  label->fontSize = fontSize;
  label->alignment = alignment;
  // The position in this list is the sprite's index, so moving or removing an entry changes the
  // icons in existing texts. Entries 0 and 7 are the same library sprite.
  label->inlineSprites = {SpriteLibrary::Get("icon_feather"), SpriteLibrary::Get("icon_gem"),
                          SpriteLibrary::Get("icon_points"),  SpriteLibrary::Get("icon_helmet"),
                          SpriteLibrary::Get("icon_energy"),  SpriteLibrary::Get("icon_check"),
                          SpriteLibrary::Get("icon_share"),   SpriteLibrary::Get("icon_feather")};
  label->SetColor(kLabelColour);
  label->SetText(std::move(text));
  return *label;
}

Button& AddButton(Engine& engine, std::string name, GameObject* parent, std::string_view sprite, std::string label,
                  Vector2 anchor, Vector2 position, Vector2 size) {
  GameObject& element = Node(engine, std::move(name), parent, anchor, position, size);
  AddImage(element, sprite);
  auto* button = element.AddComponent<Button>();
  if (!label.empty()) {
    // The font follows the button's height: a button 90 high gets a size of 36. The label spans
    // the whole button, which keeps the text centred on it.
    Text& text = AddLabel(engine, "Label", &element, std::move(label), size.y * 0.4f, {0.5f, 0.5f}, {0, 0}, size);
    text.SetColor(Color::White());
  }
  return *button;
}

// The dimmed backdrop is the card's parent. To show or hide the whole dialog, switch that parent;
// switching the card alone would leave the dimming on screen.
GameObject& Dialog(Engine& engine, std::string name, GameObject* parent, Vector2 cardSize) {
  GameObject& panel = Fill(engine, std::move(name), parent);
  AddImage(panel, "", Color{0, 0, 0, 0.55f});
  GameObject& card = Node(engine, "Card", &panel, {0.5f, 0.5f}, {0, 0}, cardSize);
  AddImage(card, "panel");
  return card;
}

GameObject& VerticalScroll(Engine& engine, GameObject& scroll, std::string contentName) {
  GameObject& viewport = Fill(engine, "Viewport", &scroll);
  viewport.AddComponent<RectMask2D>();
  GameObject& content = CreateUiObject(engine, std::move(contentName), &viewport);
  auto* rect = content.GetComponent<RectTransform>();
  rect->SetAnchors({0, 1}, {1, 1});
  // Anchors and pivot both sit at the top edge, so the content grows downwards. With a centred
  // pivot half of any growth would go up past the viewport's top.
  rect->SetPivot({0.5f, 1});
  // The zero width delta gives the content the viewport's width; its height is left to the fitter
  // added next.
  rect->SetSizeDelta({0, 0});
  content.AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* scroller = scroll.AddComponent<ScrollRect>();
  scroller->content = rect;
  scroller->viewport = viewport.GetComponent<RectTransform>();
  scroller->horizontal = false;
  scroller->movementType = ScrollRect::MovementType::Clamped;
  return content;
}

// The comparison is strict, so a tie goes to kLabelColour. On black, white wins; on white, the
// dark colour does.
Color LabelColourOn(Color background) {
  return ContrastRatio(Color::White(), background) > ContrastRatio(kLabelColour, background) ? Color::White()
                                                                                             : kLabelColour;
}

// The text gets a canvas group of its own that ignores the groups above it, so their fading stops
// here while the rest of the row still dims.
void ReadsWhenDimmed(Text& text) { text.GetGameObject().AddComponent<CanvasGroup>()->ignoreParentGroups = true; }

// Returning the element lets the call wrap a builder, as in Hidden(Fill(...)).
GameObject& Hidden(GameObject& element) {
  element.SetActive(false);
  return element;
}

}  // namespace tuvari::UiKit
