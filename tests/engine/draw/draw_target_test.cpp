#include "engine/draw/draw_target.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace tuvari::test {
namespace {

// SDL's software renderer drawing into a surface of its own, which starts
// transparent black: a pixel drawn by an opaque texture ends opaque.
class SoftwareSurface {
 public:
  SoftwareSurface(int width, int height)
      : width_(width),
        height_(height),
        surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~SoftwareSurface() {
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SoftwareSurface(const SoftwareSurface&) = delete;
  SoftwareSurface& operator=(const SoftwareSurface&) = delete;

  bool Ready() const { return renderer_ != nullptr; }
  // A texture whose texel (x, y) is pixel(x, y), RGBA.
  template <class Pixel>
  SDL_Texture* Texture(int width, int height, Pixel pixel) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        for (std::uint8_t c : pixel(x, y)) rgba.push_back(c);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(t, nullptr, rgba.data(), width * 4);
    textures_.push_back(t);
    return t;
  }
  void Fill(std::array<std::uint8_t, 4> rgba) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, rgba[0], rgba[1], rgba[2], rgba[3]));
  }
  // Draws the mesh, given in output pixels from the top left, turned by `degrees` about `centre`.
  void Draw(const Mesh& mesh, SDL_Texture* texture, Color color = {1, 1, 1, 1}, float degrees = 0, Vector2 centre = {}) {
    DrawTarget target(renderer_, width_, height_, width_, height_);
    const float a = degrees * 3.14159265f / 180;
    const Vector2 ex{std::cos(a), std::sin(a)}, ey{-std::sin(a), std::cos(a)};
    // Output pixels (y down) to the target's screen pixels (y up), about the centre.
    const Affine2 turn{centre - ex * centre.x - ey * centre.y, ex, ey};
    const Affine2 flip{{0, static_cast<float>(height_)}, {1, 0}, {0, -1}};
    target.DrawMesh(mesh, turn.Then(flip), texture, color);
    SDL_RenderFlush(renderer_);
  }
  const std::uint8_t* At(int x, int y) const {
    return static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
  }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_;
};

// A quad over output pixels [x0, x1) x [y0, y1) (top-left origin) showing the
// texture's fractions [u0, u1] x [v0, v1] (v downwards).
struct Quad {
  float x0, y0, x1, y1;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;

  // Corners in the order the game's quads come (BuildGrid: bottom left first,
  // counter-clockwise as the screen runs upwards).
  Mesh Build() const {
    Mesh mesh;
    mesh.AddConvex({{{x0, y1}, {u0, v1}}, {{x1, y1}, {u1, v1}}, {{x1, y0}, {u1, v0}}, {{x0, y0}, {u0, v0}}});
    return mesh;
  }
  Vector2 Centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  // Where a point of the quad, in its own frame, lies: 0..1 across and down.
  Vector2 Fraction(Vector2 p) const { return {(p.x - x0) / (x1 - x0), (p.y - y0) / (y1 - y0)}; }
  // How far inside the quad's edges the point lies, pixels (negative: outside).
  float Inside(Vector2 p) const { return std::min({p.x - x0, x1 - p.x, p.y - y0, y1 - p.y}); }
};

// The point of the quad's own frame that a turned quad draws at an output pixel centre.
Vector2 Unturned(int x, int y, float degrees, Vector2 centre) {
  const float a = -degrees * 3.14159265f / 180;
  const Vector2 d = Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - centre;
  return centre + Vector2{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
}

// Texel (x, y) of a picture up to 4096 a side, written into its colour.
std::array<std::uint8_t, 4> TexelColour(int x, int y) {
  return {static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(y & 255),
          static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4)), 255};
}
void TexelOf(const std::uint8_t* c, int& x, int& y) {
  x = c[0] | ((c[2] & 15) << 8);
  y = c[1] | ((c[2] >> 4) << 8);
}

struct TexturedCase {
  std::string name;
  int textureWidth, textureHeight;
  Quad quad;
  float degrees = 0;
};

// Large textured quads as the game draws them on large screens: a captured
// screen shown smaller, a flipped pipe reaching past the top of the screen, a panel's
// middle stretched over the screen, and a captured screen turned.
const std::vector<TexturedCase>& TexturedCases() {
  static const std::vector<TexturedCase> cases = {
      {"captured screen", 1170, 2532, {100, 300, 900, 2000}},
      {"flipped pipe past the top", 300, 2400, {327, -600, 507, 840, 0, 1, 1, 0}},
      {"stretched panel middle", 400, 400, {48, 48, 1032, 1872, 0.12f, 0.12f, 0.88f, 0.88f}},
      {"turned captured screen", 1170, 2532, {185, 366, 985, 2166}, 30},
  };
  return cases;
}

constexpr int kWidth = 1170, kHeight = 2532;

// Every pixel of a large textured quad shows the texel its centre falls on
// (give or take one, as SDL cuts corners to whole pixels and texels), and no
// pixel outside the quad is drawn.
TEST(DrawTargetTest, ALargeTexturedQuadShowsEachPixelsOwnTexelAndCoversItsPixelsOnly) {
  for (const TexturedCase& c : TexturedCases()) {
    SCOPED_TRACE(c.name);
    SoftwareSurface output(kWidth, kHeight);
    ASSERT_TRUE(output.Ready()) << SDL_GetError();
    output.Draw(c.quad.Build(), output.Texture(c.textureWidth, c.textureHeight, TexelColour), {1, 1, 1, 1}, c.degrees,
                c.quad.Centre());
    // A turned quad's edges are cut to whole pixels: judge coverage away from them.
    const float edge = c.degrees == 0 ? 0.0f : 1.5f;
    const int slack = c.degrees == 0 ? 1 : 2;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Vector2 p = Unturned(x, y, c.degrees, c.quad.Centre());
        const float inside = c.quad.Inside(p);
        if (std::fabs(inside) < edge) continue;
        const std::uint8_t* pixel = output.At(x, y);
        const Vector2 f = c.quad.Fraction(p);
        const int wantX = static_cast<int>((c.quad.u0 + (c.quad.u1 - c.quad.u0) * f.x) * c.textureWidth);
        const int wantY = static_cast<int>((c.quad.v0 + (c.quad.v1 - c.quad.v0) * f.y) * c.textureHeight);
        int gotX = 0, gotY = 0;
        TexelOf(pixel, gotX, gotY);
        const bool drawn = pixel[3] != 0;
        const bool right = inside > 0 ? drawn && std::abs(gotX - wantX) <= slack && std::abs(gotY - wantY) <= slack : !drawn;
        if (right) continue;
        if (wrong++ == 0)
          first = "pixel " + std::to_string(x) + "," + std::to_string(y) + (inside > 0 ? " wants texel " : " wants nothing, ") +
                  (inside > 0 ? std::to_string(wantX) + "," + std::to_string(wantY) + ", shows " : "") +
                  (drawn ? std::to_string(gotX) + "," + std::to_string(gotY) : "nothing");
      }
    EXPECT_EQ(wrong, 0) << first;
  }
}

// A translucent quad cut into tiles blends every pixel it covers exactly
// once: no gap, and no line blended twice where tiles meet.
TEST(DrawTargetTest, TilesOfATranslucentQuadMeetWithoutGapsOrTwiceBlendedJoins) {
  struct Case {
    std::string name;
    Quad quad;
    float degrees = 0;
  };
  for (const Case& c : std::vector<Case>{{"upright", {31, 17, 1139, 2519}},
                                         {"off the corner", {-350, -420, 800, 1500}},
                                         {"turned", {160, 300, 1010, 2230}, 30},
                                         {"turned a quarter", {160, 300, 1010, 2230}, 90}}) {
    SCOPED_TRACE(c.name);
    SoftwareSurface output(kWidth, kHeight);
    ASSERT_TRUE(output.Ready()) << SDL_GetError();
    output.Fill({0, 0, 255, 255});
    // Large enough in texels that the quad is drawn in tiles.
    SDL_Texture* glass = output.Texture(2048, 2048, [](int, int) { return std::array<std::uint8_t, 4>{200, 100, 50, 128}; });
    output.Draw(c.quad.Build(), glass, {1, 1, 1, 1}, c.degrees, c.quad.Centre());
    const Vector2 middle = c.quad.Centre();
    const std::uint8_t* once = output.At(static_cast<int>(middle.x), static_cast<int>(middle.y));
    ASSERT_NE(once[2], 255) << "the quad's middle is drawn";
    const float edge = c.degrees == 0 ? 0.0f : 1.5f;
    int wrong = 0;
    std::string first;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const float inside = c.quad.Inside(Unturned(x, y, c.degrees, middle));
        if (std::fabs(inside) < edge) continue;
        const std::uint8_t* pixel = output.At(x, y);
        const bool blended = std::equal(pixel, pixel + 4, once);
        const bool untouched = pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 255;
        if (inside > 0 ? blended : untouched) continue;
        if (wrong++ == 0)
          first = "pixel " + std::to_string(x) + "," + std::to_string(y) + " shows " + std::to_string(pixel[0]) + "," +
                  std::to_string(pixel[1]) + "," + std::to_string(pixel[2]) + (inside > 0 ? " inside" : " outside");
      }
    EXPECT_EQ(wrong, 0) << first;
  }
}

}  // namespace
}  // namespace tuvari::test
