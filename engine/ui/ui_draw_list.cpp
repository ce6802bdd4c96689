/*
 * Flattens the interface into one list for the renderer, canvas by canvas and graphic by graphic,
 * back to front. Each item takes its corners, colour and clip at the time of the call and keeps
 * plain pointers to the live objects. Fully transparent or clipped graphics are listed too;
 * UiDrawItem::Visible tells them apart.
 */
#include "engine/ui/ui_draw_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_order.h"
#include "engine/ui/ui_particle_burst.h"

namespace tuvari {

std::vector<UiDrawItem> CollectUiDrawItems(Engine& engine) {
  std::vector<UiDrawItem> items;
  for (Canvas* canvas : CanvasesInDrawOrder(engine)) {
    for (Graphic* graphic : GraphicsInDrawOrder(*canvas)) {
      UiDrawItem item;
      item.graphic = graphic;
      // A graphic of another kind leaves all three pointers null but still gets an item.
      item.image = dynamic_cast<Image*>(graphic);
      item.text = dynamic_cast<Text*>(graphic);
      item.particles = dynamic_cast<UiParticleBurst*>(graphic);
      item.canvas = canvas;
      const auto corners = graphic->GetRectTransform().GetWorldCorners();
      for (size_t i = 0; i < corners.size(); ++i) item.corners[i] = corners[i].XY();
      item.color = graphic->GetRenderColor();
      item.clip = RectMask2D::ClipRectFor(graphic->GetGameObject());
      items.push_back(item);
    }
  }
  return items;
}

}  // namespace tuvari
