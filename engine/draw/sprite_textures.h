#pragma once
#include <unordered_map>

#include "engine/render/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tuvari {

// The textures of one renderer's sprites, uploaded on first use and dropped
// when unused for a while. A sprite registered anew under a name is a new
// sprite and gets its own texture.
class SpriteTextures {
 public:
  explicit SpriteTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // Null when the sprite has no pixels or the upload failed.
  SDL_Texture* Get(const SpriteRef& sprite);
  // Call once a frame: textures unused for kKeepFrames frames are released.
  void EndFrame();
  size_t Count() const { return textures_.size(); }

  static constexpr long long kKeepFrames = 600;

 private:
  struct Entry {
    SpriteRef sprite;  // keeps the key's address from being reused
    SDL_Texture* texture = nullptr;
    long long lastUse = 0;
  };
  SDL_Renderer* renderer_;
  std::unordered_map<const Sprite*, Entry> textures_;
  long long frame_ = 0;
};

}  // namespace tuvari
