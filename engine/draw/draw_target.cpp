/*
 * Draws rectangles, textures and meshes through an SDL renderer from positions given in screen
 * pixels. The constructor builds the one map from screen to output pixels, and the draw calls
 * apply it after any local map of their own. DrawTexture uses SDL's copy call for upright
 * rectangles and hands the others to DrawMesh. DrawMesh may first cut the mesh up, then turns it
 * into SDL vertices that carry the colour. The clip is state of the renderer: it holds for later
 * draws until SetClip or Clear changes it.
 */
#include "engine/draw/draw_target.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/software_triangles.h"

namespace tuvari {
namespace {

// Clamping comes first, so 1.2 gives 255 and -0.1 gives 0 instead of wrapping; 0.5 is 127.5 and
// rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Every triangle as three around its centre.
const Mesh& SplitAtCentres(const Mesh& mesh) {
  // Kept between calls to reuse its memory, so the returned reference holds its content until the
  // next call on this thread.
  static thread_local Mesh split;
  split.vertices.clear();
  split.indices.clear();
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[static_cast<size_t>(mesh.indices[i])];
    const MeshVertex& b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])];
    const MeshVertex& c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])];
    const MeshVertex centre{(a.position + b.position + c.position) / 3, (a.uv + b.uv + c.uv) / 3};
    const MeshVertex corners[3] = {a, b, c};
    // Each edge is joined to the centre. As the centre averages both position and uv, the three
    // parts cover the same area with the same texture mapping.
    for (int k = 0; k < 3; ++k) split.AddConvex({corners[k], corners[(k + 1) % 3], centre});
  }
  return split;
}

// The mesh with its positions mapped.
const Mesh& MappedTo(const Mesh& mesh, const Affine2& map) {
  // A buffer apart from the one in SplitAtCentres, which clears its own before reading the mesh
  // returned here.
  static thread_local Mesh mapped;
  mapped = mesh;
  for (MeshVertex& v : mapped.vertices) v.position = map.Apply(v.position);
  return mapped;
}

}  // namespace

DrawTarget::DrawTarget(SDL_Renderer* renderer, int outputWidth, int outputHeight, int screenWidth, int screenHeight)
    : renderer_(renderer), outputWidth_(outputWidth), outputHeight_(outputHeight) {
  SDL_RendererInfo info{};
  // If the query fails, the renderer is treated as not being the software one.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  const float sx = screenWidth > 0 ? static_cast<float>(outputWidth) / static_cast<float>(screenWidth) : 1;
  const float sy = screenHeight > 0 ? static_cast<float>(outputHeight) / static_cast<float>(screenHeight) : 1;
  // The negative y axis flips the picture. For a 540 by 960 screen on a 1080 by 1920 output, sx
  // and sy are 2: screen (0, 0) lands at (0, 1920) and (540, 960) at (1080, 0).
  screenToOutput_ = {{0, static_cast<float>(outputHeight)}, {sx, 0}, {0, -sy}};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawTarget::Clear(Color color) {
  const SDL_Color c = ToSdl(color);
  // Later draws start unclipped, whatever SetClip held before. The colour's alpha is ignored and
  // 255 used.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void DrawTarget::FillScreenRect(Rect screen, Color color) {
  // Output y runs downwards, so the top-left corner comes from yMax and the bottom-right one from
  // yMin; this keeps the width and height positive.
  const Vector2 a = screenToOutput_.Apply({screen.xMin(), screen.yMax()});
  const Vector2 b = screenToOutput_.Apply({screen.xMax(), screen.yMin()});
  const SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &r);
}

void DrawTarget::DrawMesh(const Mesh& mesh, const Affine2& localToScreen, SDL_Texture* texture, Color color) {
  if (mesh.Empty() || color.a <= 0) return;
  Affine2 toOutput = localToScreen.Then(screenToOutput_);
  int width = 0, height = 0;
  if (software_ && texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  const bool tiled = software_ && texture && !FitsSoftwareTriangles(mesh, toOutput, width, height);
  // SDL's software renderer redraws two triangles that form an upright
  // rectangle as a plain copy, which loses a quarter-turned texture; split
  // each triangle at its centre when the map turns, so none forms one.
  const bool turned = std::fabs(toOutput.ex.y) > 1e-4f || std::fabs(toOutput.ey.x) > 1e-4f;
  const Mesh* drawn = &mesh;
  Mesh tiles;
  if (tiled || turned) {
    // Both are cut in output pixels; the mesh is copied only for them.
    const Mesh& output = MappedTo(mesh, toOutput);
    // The positions are output pixels from here on, so the map becomes the identity; otherwise the
    // vertex loop would map them twice.
    toOutput = Affine2{};
    if (tiled) {
      const Rect area{0, 0, static_cast<float>(outputWidth_), static_cast<float>(outputHeight_)};
      tiles = SoftwareTiles(output, width, height, area);
      drawn = &tiles;
    } else {
      drawn = &SplitAtCentres(output);
    }
  }
  const SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(drawn->vertices.size());
  for (const MeshVertex& v : drawn->vertices) {
    const Vector2 p = toOutput.Apply(v.position);
    vertices.push_back({{p.x, p.y}, c, {v.uv.x, v.uv.y}});
  }
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), drawn->indices.data(),
                     static_cast<int>(drawn->indices.size()));
}

void DrawTarget::DrawTexture(SDL_Texture* texture, Rect local, const Affine2& localToScreen, Color color) {
  if (!texture || color.a <= 0) return;
  const Affine2 toOutput = localToScreen.Then(screenToOutput_);
  // An upright map has a negative ey.y because of the flip in screenToOutput_. The zero tests are
  // exact, so even a tiny turn takes the mesh path.
  const bool upright = toOutput.ex.x > 0 && toOutput.ey.y < 0 && toOutput.ex.y == 0 && toOutput.ey.x == 0;
  if (!upright) {
    // DrawMesh applies screenToOutput_ itself, so it must get localToScreen and not toOutput.
    DrawMesh(BuildGrid(SimpleAxis(local.x, local.width), SimpleAxis(local.y, local.height)), localToScreen, texture, color);
    return;
  }
  const Vector2 topLeft = toOutput.Apply({local.xMin(), local.yMax()});
  const Vector2 bottomRight = toOutput.Apply({local.xMax(), local.yMin()});
  const SDL_FRect to{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  const SDL_Color c = ToSdl(color);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_RenderCopyF(renderer_, texture, nullptr, &to);
  // SDL stores the modulation on the texture, so it is set back to full; otherwise the next plain
  // copy of this texture would inherit the tint.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void DrawTarget::SetClip(std::optional<Rect> screen) {
  if (!screen) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Vector2 a = screenToOutput_.Apply({screen->xMin(), screen->yMax()});
  const Vector2 b = screenToOutput_.Apply({screen->xMax(), screen->yMin()});
  // Edges are rounded outwards to keep partly covered pixels: 10.4 to 20.2 becomes 10 to 21, a
  // width of 11. Clamping keeps the result inside the output.
  const int x0 = std::clamp(static_cast<int>(std::floor(a.x)), 0, outputWidth_);
  const int y0 = std::clamp(static_cast<int>(std::floor(a.y)), 0, outputHeight_);
  const int x1 = std::clamp(static_cast<int>(std::ceil(b.x)), 0, outputWidth_);
  const int y1 = std::clamp(static_cast<int>(std::ceil(b.y)), 0, outputHeight_);
  // An empty clip rectangle would mean "no clip" to SDL: keep one pixel off-screen instead.
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  if (r.w == 0 || r.h == 0) r = {outputWidth_, outputHeight_, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

}  // namespace tuvari
