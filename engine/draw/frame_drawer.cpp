#include "engine/draw/frame_drawer.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/draw/draw_target.h"
#include "engine/draw/sprite_pass.h"
#include "engine/draw/sprite_textures.h"
#include "engine/draw/text_painter.h"
#include "engine/draw/ui_pass.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_update.h"

namespace tuvari {
namespace {

// What shows where no camera draws.
constexpr Color kNoCamera{0.08f, 0.08f, 0.1f, 1};

// The camera an item is drawn after: its camera canvas's, when that camera draws; else none (over everything).
Camera* DrawnWith(const UiDrawItem& item, const std::vector<Camera*>& cameras) {
  Canvas* canvas = item.canvas;
  if (!canvas || canvas->GetEffectiveRenderMode() != CanvasRenderMode::ScreenSpaceCamera) return nullptr;
  Camera* camera = canvas->GetDrawCamera();
  for (Camera* c : cameras)
    if (c == camera) return camera;
  return nullptr;
}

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
  // Layout is idempotent; bringing it up to date here lets a capture drawn
  // outside the frame show interface built since the last render stage.
  UpdateCanvases(engine_);
  const std::vector<Camera*> cameras = DrawList::Cameras(engine_);
  const std::vector<UiDrawItem> items = CollectUiDrawItems(engine_);
  std::vector<Camera*> drawnWith;
  drawnWith.reserve(items.size());
  for (const UiDrawItem& item : items) drawnWith.push_back(DrawnWith(item, cameras));
  auto drawItemsOf = [&](Camera* camera) {
    for (size_t i = 0; i < items.size(); ++i)
      if (drawnWith[i] == camera) DrawUiItem(target, *sprites_, *texts_, items[i]);
  };
  // Only the first camera clears (to its background); later ones draw over it.
  if (!cameras.empty())
    target.FillScreenRect(cameras.front()->GetPixelRect(), cameras.front()->GetBackgroundColor().WithAlpha(1));
  for (Camera* camera : cameras) {
    DrawCameraSprites(target, *sprites_, engine_, *camera);
    drawItemsOf(camera);
  }
  drawItemsOf(nullptr);
  sprites_->EndFrame();
  texts_->EndFrame();
}

}  // namespace tuvari
