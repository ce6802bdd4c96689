/*
 * Turns spans into textured quads on a DrawTarget, with a cache of rendered strings behind it.
 * Draw measures and lays out at the final output scale, fetches a texture for each non-blank text
 * piece from Render, then converts pixel sizes back to local units. Render stamps the entries it
 * hands out with the frame counter that EndFrame advances, so EndFrame has to run once per frame
 * for old entries to age out.
 */
#include "engine/draw/text_painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/draw/draw_target.h"
#include "engine/draw/font_library.h"
#include "engine/draw/font_metrics.h"
#include "engine/draw/sprite_mesh.h"
#include "engine/draw/sprite_textures.h"
#include "engine/draw/texture_cache_entries.h"

namespace tuvari {
namespace {

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

Mesh Box(float left, float bottom, float width, float height) {
  return BuildGrid(SimpleAxis(left, width), SimpleAxis(bottom, height));
}

}  // namespace

// The renderer must still exist here, since SDL_DestroyRenderer frees its textures itself.
TextPainter::~TextPainter() { DropAll(); }

void TextPainter::DropAll() { DropAllTextures(strings_); }

const TextPainter::Rendered& TextPainter::Render(const std::string& text, int pixelSize, const TextStyle& style) {
  std::string key = text;
  // The zero byte keeps text and size apart: without it "a1" at 2 and "a" at 12 would share a key.
  key += '\0';
  key += std::to_string(pixelSize);
  key += style.bold ? 'b' : '-';
  key += style.italic ? 'i' : '-';
  if (auto it = strings_.find(key); it != strings_.end()) {
    it->second.lastUse = frame_;
    return it->second;
  }
  // A full cache is emptied as a whole, which invalidates references returned by earlier calls.
  if (strings_.size() >= kMaxStrings) DropAll();
  Rendered r;
  r.lastUse = frame_;
  if (TTF_Font* font = FontLibrary::Shared().Get(pixelSize, style.bold, style.italic)) {
    r.ascent = TTF_FontAscent(font);
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})) {
      r.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      r.width = surface->w;
      r.height = surface->h;
      SDL_FreeSurface(surface);
    }
  }
  // A failed render is stored too, with a null texture, so it is not tried again while its entry
  // lives.
  return strings_.emplace(std::move(key), r).first->second;
}

TextLayout TextPainter::Draw(DrawTarget& target, SpriteTextures& sprites, const std::vector<TextSpan>& spans,
                             const TextLayoutOptions& options, Rect local, const Affine2& localToScreen) {
  const float pixelsPerUnit = localToScreen.Then(target.ScreenToOutput()).Scale();
  FontMetrics metrics(FontLibrary::Shared(), pixelsPerUnit);
  TextLayout layout = LayOutText(spans, options, metrics);
  // The divisions below need a positive scale; callers still get the layout.
  if (pixelsPerUnit <= 0) return layout;
  // Layout runs downwards from the rectangle's top-left corner; local units run upwards.
  const float left = local.xMin(), top = local.yMax();
  for (const PlacedSpan& piece : layout.pieces) {
    if (piece.kind == TextSpan::Kind::Sprite) {
      if (!piece.sprite) continue;
      const Mesh mesh = Box(left + piece.origin.x, top - (piece.origin.y + piece.bottom), piece.width,
                            piece.bottom - piece.top);
      target.DrawMesh(mesh, localToScreen, sprites.Get(piece.sprite), piece.color);
      continue;
    }
    if (piece.kind != TextSpan::Kind::Text || Blank(piece.text)) continue;
    const Rendered& r = Render(piece.text, metrics.PixelSize(piece.style), piece.style);
    if (!r.texture) continue;
    const float ascent = static_cast<float>(r.ascent) / pixelsPerUnit;
    const float width = static_cast<float>(r.width) / pixelsPerUnit;
    const float height = static_cast<float>(r.height) / pixelsPerUnit;
    // origin.y is the baseline's distance below the top. With top 100, origin.y 30, ascent 24 and
    // height 32, the texture spans 94 down to 62.
    const float textTop = top - (piece.origin.y - ascent);
    target.DrawTexture(r.texture, {left + piece.origin.x, textTop - height, width, height}, localToScreen, piece.color);
  }
  return layout;
}

// An entry last used at frame 10 survives through 130 and goes at 131.
void TextPainter::EndFrame() { DropUnusedTextures(strings_, ++frame_, kKeepFrames); }

}  // namespace tuvari
