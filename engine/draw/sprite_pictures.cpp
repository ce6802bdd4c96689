/*
 * Supplies the pixels for a sprite, painting and labelling a placeholder when it has no image of
 * its own. Painted pictures live in a process-wide map keyed by sprite address, with a running
 * byte count beside it. The two must change together, since the count alone decides when the map
 * is emptied.
 */
#include "engine/draw/sprite_pictures.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/draw/font_library.h"

namespace tuvari {
namespace {

// 96 MiB of pixels, enough for 384 pictures of 256 by 256 at four bytes each.
constexpr size_t kCacheBytes = 96u << 20;

struct Cached {
  SpriteRef sprite;  // kept so its address is not reused while cached
  PixelImage picture;
};

std::map<const Sprite*, Cached>& Cache() {
  static std::map<const Sprite*, Cached> cache;
  return cache;
}

size_t& CachedBytes() {
  static size_t bytes = 0;
  return bytes;
}

bool IsDigitLabel(const std::string& label) {
  return label.size() == 1 && std::isdigit(static_cast<unsigned char>(label[0]));
}

// Blends an 8-bit coverage mask (from a rendered glyph surface) onto the picture.
void BlendMask(PixelImage& picture, SDL_Surface* text, int left, int top, Uint8 r, Uint8 g, Uint8 b) {
  // RGBA32 fixes the byte order in memory, so the alpha read below is byte 3 on any machine.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
  if (!argb) return;
  for (int y = 0; y < argb->h; ++y)
    for (int x = 0; x < argb->w; ++x) {
      const int px = left + x, py = top + y;
      if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
      const Uint8* src = static_cast<const Uint8*>(argb->pixels) + y * argb->pitch + x * 4;
      const float a = src[3] / 255.0f;
      if (a <= 0) continue;
      std::uint8_t* dst = &picture.rgba[static_cast<size_t>((py * picture.width + px) * 4)];
      const Uint8 colour[3] = {r, g, b};
      // Moves each channel towards the colour by the coverage: at alpha 128, a 100 heading for 255
      // becomes 177.
      for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>(dst[c] + (colour[c] - dst[c]) * a);
      dst[3] = std::max<std::uint8_t>(dst[3], static_cast<std::uint8_t>(a * 255));
    }
  SDL_FreeSurface(argb);
}

}  // namespace

void WriteLabel(PixelImage& picture, const std::string& label) {
  // On a 64 by 100 picture the text size is 64 * 11 / 20 = 35, and the shadow below is offset by
  // 35 / 14 = 2 pixels.
  const int size = std::max(6, std::min(picture.width, picture.height) * 11 / 20);
  TTF_Font* font = FontLibrary::Shared().Get(size, true);
  if (!font || label.empty()) return;
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, label.c_str(), SDL_Color{255, 255, 255, 255});
  if (!text) return;
  const int left = (picture.width - text->w) / 2, top = (picture.height - text->h) / 2;
  const int shadow = std::max(1, size / 14);
  // The shadow goes first so that the white letters cover it where they overlap.
  BlendMask(picture, text, left + shadow, top + shadow, 40, 40, 48);
  BlendMask(picture, text, left, top, 255, 255, 255);
  SDL_FreeSurface(text);
}

const PixelImage& SpritePicture(const SpriteRef& sprite) {
  static const PixelImage empty;
  if (!sprite) return empty;
  if (sprite->image) return *sprite->image;
  auto& cache = Cache();
  if (auto it = cache.find(sprite.get()); it != cache.end()) return it->second.picture;
  PixelImage picture = DrawPlaceholder(*sprite);
  if (!sprite->label.empty() && !IsDigitLabel(sprite->label)) WriteLabel(picture, sprite->label);
  // The whole map goes at once when the new picture would exceed the budget. References returned
  // earlier for placeholders end with it, so use a picture before asking for another sprite's.
  if (CachedBytes() + picture.rgba.size() > kCacheBytes) {
    cache.clear();
    CachedBytes() = 0;
  }
  CachedBytes() += picture.rgba.size();
  return cache.emplace(sprite.get(), Cached{sprite, std::move(picture)}).first->second.picture;
}

}  // namespace tuvari
