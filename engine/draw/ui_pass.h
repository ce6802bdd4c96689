#pragma once
#include "engine/ui/ui_draw_list.h"

namespace tuvari {

class DrawTarget;
class SpriteTextures;
class TextPainter;

// Draws one interface item in its rectangle's screen corners, clipped by the
// masks above it: an image (a plain box without a sprite; simple, sliced,
// tiled or filled, aspect kept when asked), a text (rich text laid out with
// the interface font) or a particle burst (each particle a sprite quad).
void DrawUiItem(DrawTarget& target, SpriteTextures& sprites, TextPainter& texts, const UiDrawItem& item);

}  // namespace tuvari
