/*
 * Keeps one texture per sprite address, stamping it with the frame number on each use so that idle
 * ones can be found at the end of a frame.
 */
#include "engine/draw/sprite_textures.h"

#include <SDL2/SDL.h>

#include "engine/draw/sprite_pictures.h"
#include "engine/draw/texture_cache_entries.h"

namespace tuvari {

SpriteTextures::~SpriteTextures() { DropAllTextures(textures_); }

SDL_Texture* SpriteTextures::Get(const SpriteRef& sprite) {
  if (!sprite) return nullptr;
  if (auto it = textures_.find(sprite.get()); it != textures_.end()) {
    it->second.lastUse = frame_;
    return it->second.texture;
  }
  const PixelImage& picture = SpritePicture(sprite);
  SDL_Texture* texture = nullptr;
  if (picture.width > 0 && picture.height > 0 &&
      picture.rgba.size() >= static_cast<size_t>(picture.width * picture.height * 4)) {
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.width,
                                picture.height);
    if (texture) {
      SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  // A null texture is stored too, so a sprite without pixels or with a failed upload is not tried
  // again while its entry lasts.
  textures_[sprite.get()] = Entry{sprite, texture, frame_};
  return texture;
}

// The counter advances before the check, so a texture used in this frame already counts as one
// frame old.
void SpriteTextures::EndFrame() { DropUnusedTextures(textures_, ++frame_, kKeepFrames); }

}  // namespace tuvari
