#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/rect.h"
#include "engine/draw/affine2.h"
#include "engine/draw/text_layout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace tuvari {

class DrawTarget;
class SpriteTextures;

// Draws laid-out text on one renderer. Each stretch of one look is rendered
// once at its output pixel size (white, tinted when drawn) and kept while it
// is drawn; textures unused for a while are released.
class TextPainter {
 public:
  explicit TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // Lays the spans out in the local rectangle and draws them through `localToScreen`.
  TextLayout Draw(DrawTarget& target, SpriteTextures& sprites, const std::vector<TextSpan>& spans,
                  const TextLayoutOptions& options, Rect local, const Affine2& localToScreen);
  void EndFrame();
  size_t CachedCount() const { return strings_.size(); }

  static constexpr long long kKeepFrames = 120;
  static constexpr size_t kMaxStrings = 1024;

 private:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, ascent = 0;
    long long lastUse = 0;
  };
  const Rendered& Render(const std::string& text, int pixelSize, const TextStyle& style);
  void DropAll();

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Rendered> strings_;
  long long frame_ = 0;
};

}  // namespace tuvari
