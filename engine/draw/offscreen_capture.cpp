#include "engine/draw/offscreen_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/engine.h"
#include "engine/draw/frame_drawer.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

PixelImage FromSurface(SDL_Surface* surface) {
  PixelImage picture;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return picture;
  picture.width = rgba->w;
  picture.height = rgba->h;
  picture.rgba.resize(static_cast<size_t>(rgba->w * rgba->h * 4));
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&picture.rgba[static_cast<size_t>(y * rgba->w * 4)], static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w * 4));
  SDL_FreeSurface(rgba);
  return picture;
}

}  // namespace

PixelImage RenderOffscreen(Engine& engine) {
  const int width = engine.GetScreen().width, height = engine.GetScreen().height;
  PixelImage picture;
  if (width <= 0 || height <= 0) return picture;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("Off-screen surface failed: ") + SDL_GetError());
    return picture;
  }
  if (SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface)) {
    {
      FrameDrawer drawer(engine, renderer);  // its textures go before their renderer
      drawer.Draw(width, height);
    }
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    picture = FromSurface(surface);
  } else {
    Log::Error(std::string("Off-screen renderer failed: ") + SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return picture;
}

bool WritePng(const PixelImage& picture, const std::string& path) {
  if (picture.width <= 0 || picture.height <= 0) {
    Log::Error("Screenshot failed: " + path + ": nothing was drawn");
    return false;
  }
  // The surface only borrows the pixels for the write, which reads them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.rgba.data()), picture.width,
                                                            picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Log::Error("Screenshot failed: " + path + ": " + SDL_GetError());
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

PixelImage ReadImage(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return {};
  PixelImage picture = FromSurface(surface);
  SDL_FreeSurface(surface);
  return picture;
}

bool CaptureToPng(Engine& engine, const std::string& path) { return WritePng(RenderOffscreen(engine), path); }

}  // namespace tuvari
