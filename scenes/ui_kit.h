#pragma once
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/ui/ui_types.h"

namespace tuvari {

class Button;
class Engine;
class GameObject;
class Image;
class Text;

// Small builders for the scenes' interface trees. Positions are anchored
// positions in the canvas's reference units; `anchor` pins the element to a
// point of its parent (0..1 on both axes).
namespace UiKit {

// Anchors of a parent's rectangle.
inline constexpr Vector2 kCentre{0.5f, 0.5f};
inline constexpr Vector2 kTop{0.5f, 1};
inline constexpr Vector2 kBottom{0.5f, 0};
inline constexpr Vector2 kLeft{0, 0.5f};
inline constexpr Vector2 kRight{1, 0.5f};

// The colour of the interface's texts, dark on its pale panels.
inline constexpr Color kLabelColour{0.12f, 0.12f, 0.16f};
// The label colour that reads best on a background: white or kLabelColour.
Color LabelColourOn(Color background);

// A root canvas laid out for a phone screen of the reference size (1080 x 1920
// unless given) and fitted to the screen's shape, drawn by sorting order.
GameObject& ScaledCanvas(Engine& engine, std::string name, int sortingOrder, Vector2 referenceResolution = {1080, 1920});
// An element pinned to a point of its parent.
GameObject& Node(Engine& engine, std::string name, GameObject* parent, Vector2 anchor, Vector2 position, Vector2 size);
// An element filling its parent.
GameObject& Fill(Engine& engine, std::string name, GameObject* parent);
// An image on the element (a plain colour box when the sprite name is empty).
Image& AddImage(GameObject& element, std::string_view sprite, Color color = Color::White());
// A text element with the game's inline sprites (0 feather, 1 gem, 6 share, 7 small feather).
Text& AddLabel(Engine& engine, std::string name, GameObject* parent, std::string text, float fontSize, Vector2 anchor,
               Vector2 position, Vector2 size, Alignment alignment = Alignment::MiddleCenter);
// A button with a sprite and an optional centred label.
Button& AddButton(Engine& engine, std::string name, GameObject* parent, std::string_view sprite, std::string label,
                  Vector2 anchor, Vector2 position, Vector2 size);
// A full-screen dimmed panel with a centred card (the card is returned).
GameObject& Dialog(Engine& engine, std::string name, GameObject* parent, Vector2 cardSize);
// Makes the element a vertical scroll view clamped at its ends and returns its
// content: an element across the top of a masked viewport that grows with its
// children's preferred heights (the caller lays the children out in it).
GameObject& VerticalScroll(Engine& engine, GameObject& scroll, std::string contentName);
// Keeps a text at full strength when a canvas group above it dims its row:
// no label colour reads at 3:1 drawn at the rows' 0.4 over the pale panels.
void ReadsWhenDimmed(Text& text);
// An inactive element; it wakes the first time something shows it.
GameObject& Hidden(GameObject& element);

}  // namespace UiKit
}  // namespace tuvari
