#include "engine/draw/offscreen_capture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/draw/frame_drawer.h"
#include "engine/platform/log.h"

namespace tuvari {

bool CaptureToPng(FrameDrawer& drawer, int width, int height, const std::string& path) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(std::string("Screenshot surface failed: ") + SDL_GetError());
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  bool ok = renderer != nullptr;
  if (ok) {
    drawer.Draw(renderer, width, height);
    SDL_RenderPresent(renderer);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_DestroyRenderer(renderer);
  }
  if (!ok) Log::Error("Screenshot failed: " + path + ": " + SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace tuvari
