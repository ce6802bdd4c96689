#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/core/vector2.h"

namespace tuvari {

class Canvas;
class Engine;
class Graphic;
class Image;
class Text;
class UiParticleBurst;

// One graphic as the renderer draws it. The kind-specific details (sprite,
// fill, text runs, particles) are read from the typed pointer.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  Image* image = nullptr;                // set for images
  Text* text = nullptr;                  // set for texts
  UiParticleBurst* particles = nullptr;  // set for particle bursts
  Canvas* canvas = nullptr;              // the sorting root it is drawn with
  // Screen pixels (origin bottom left): bottom-left, top-left, top-right, bottom-right.
  std::array<Vector2, 4> corners{};
  // Colour with the transition tint, visibility and canvas-group alpha folded in.
  Color color;
  // Screen rectangle the masks above it leave visible, when there is a mask.
  std::optional<Rect> clip;

  bool Visible() const { return color.a > 0 && (!clip || (clip->width > 0 && clip->height > 0)); }
};

// Everything the interface shows this frame, back to front (see ui_draw_order.h).
std::vector<UiDrawItem> CollectUiDrawItems(Engine& engine);

}  // namespace tuvari
