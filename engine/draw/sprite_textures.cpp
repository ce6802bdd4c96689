#include "engine/draw/sprite_textures.h"

#include <SDL2/SDL.h>

#include "engine/draw/sprite_pictures.h"

namespace tuvari {

SpriteTextures::~SpriteTextures() {
  for (auto& [key, entry] : textures_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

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
  textures_[sprite.get()] = Entry{sprite, texture, frame_};
  return texture;
}

void SpriteTextures::EndFrame() {
  ++frame_;
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUse <= kKeepFrames) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = textures_.erase(it);
  }
}

}  // namespace tuvari
