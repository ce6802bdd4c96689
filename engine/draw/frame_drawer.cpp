#include "engine/draw/frame_drawer.h"

#include "engine/core/engine.h"
#include "engine/draw/draw_target.h"
#include "engine/draw/sprite_pass.h"
#include "engine/draw/sprite_textures.h"
#include "engine/draw/text_painter.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace tuvari {
namespace {
// What shows where no camera draws.
constexpr Color kNoCamera{0.08f, 0.08f, 0.1f, 1};
}  // namespace

FrameDrawer::FrameDrawer(Engine& engine, SDL_Renderer* renderer)
    : engine_(engine),
      renderer_(renderer),
      sprites_(std::make_unique<SpriteTextures>(renderer)),
      texts_(std::make_unique<TextPainter>(renderer)) {}

FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::Draw(int outputWidth, int outputHeight) {
  const ScreenState& screen = engine_.GetScreen();
  DrawTarget target(renderer_, outputWidth, outputHeight, screen.width, screen.height);
  target.Clear(kNoCamera);
  const std::vector<Camera*> cameras = DrawList::Cameras(engine_);
  // Only the first camera clears (to its background); later ones draw over it.
  if (!cameras.empty()) target.FillScreenRect(cameras.front()->GetPixelRect(), cameras.front()->GetBackgroundColor().WithAlpha(1));
  for (Camera* camera : cameras) DrawCameraSprites(target, *sprites_, engine_, *camera);
  sprites_->EndFrame();
  texts_->EndFrame();
}

}  // namespace tuvari
