#include "engine/draw/frame_drawer.h"

#include <SDL2/SDL.h>

#include "engine/core/engine.h"

namespace tuvari {

void FrameDrawer::Draw(SDL_Renderer* renderer, int width, int height) {
  (void)engine_;
  SDL_SetRenderDrawColor(renderer, 112, 197, 206, 255);
  SDL_RenderClear(renderer);
  // Ground band so an empty frame is not one flat colour.
  SDL_Rect ground{0, height * 4 / 5, width, height / 5};
  SDL_SetRenderDrawColor(renderer, 222, 216, 149, 255);
  SDL_RenderFillRect(renderer, &ground);
}

}  // namespace tuvari
