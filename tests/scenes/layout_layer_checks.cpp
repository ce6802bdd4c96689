#include <cmath>

#include "engine/core/engine.h"
#include "engine/draw/sprite_pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"
#include "tests/scenes/layout_checks.h"
#include "tests/scenes/layout_items.h"

namespace tuvari::test {
namespace {

// A picture's pixels count from this alpha on: the fading rim of a glow does not.
constexpr float kPictureSeen = 0.3f;
// A box narrower or lower than this (canvas units) is a badge or a line, not a plate.
constexpr float kPlateLeast = 60;
// A dialog's backdrop dims the screen: a full-screen box this dark (every
// channel) and at least this opaque, but not so opaque that it is a page.
constexpr float kDim = 0.25f;
constexpr float kDimLeast = 0.3f;
constexpr float kDimMost = 0.9f;

// Whether a picture's own pixels, not the clear parts of its box, are seen in the area.
bool PictureShowsIn(const UiDrawItem& item, const Box& area) {
  Image& image = *item.image;
  const PixelImage& picture = SpritePicture(image.GetSprite());
  const Rect rect = image.GetRectTransform().GetRect(), drawn = image.GetDrawRect();
  if (picture.width <= 0 || image.type != Image::Type::Simple || rect.width <= 0 || rect.height <= 0) return true;
  if (drawn.width <= 0 || drawn.height <= 0) return false;
  // Screen pixels back to the element's local units through its drawn corners.
  const Vector2 origin = item.corners[0];
  const Vector2 ex = (item.corners[3] - origin) / rect.width, ey = (item.corners[1] - origin) / rect.height;
  const float det = ex.x * ey.y - ex.y * ey.x;
  if (det == 0) return false;
  for (float y = std::floor(area.y0) + 0.5f; y < area.y1; ++y)
    for (float x = std::floor(area.x0) + 0.5f; x < area.x1; ++x) {
      const Vector2 d = Vector2{x, y} - origin;
      const float u = ((d.x * ey.y - d.y * ey.x) / det + rect.x - drawn.x) / drawn.width;
      const float v = ((ex.x * d.y - ex.y * d.x) / det + rect.y - drawn.y) / drawn.height;
      if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
      const int px = std::min(picture.width - 1, static_cast<int>(u * static_cast<float>(picture.width)));
      const int py = std::min(picture.height - 1, static_cast<int>((1 - v) * static_cast<float>(picture.height)));
      if (picture.At(px, py).a * item.color.a >= kPictureSeen) return true;
    }
  return false;
}

// Where a text's letters meet a box drawn at `order`, before or after them,
// with nothing drawn between the two that hides the letters there; for a
// picture, only where its own pixels show (a glow fades out well inside its box).
std::optional<Box> LettersMeet(const ShownScreen& screen, const ShownText& text, const Box& box, size_t order,
                               const UiDrawItem* picture = nullptr) {
  for (const Box& letters : text.letters) {
    const Box shared = letters.Intersect(box);
    if (letters.Overlaps(box, kSlack) &&
        !screen.Covered(shared, std::min(text.order, order), std::max(text.order, order)) &&
        (!picture || PictureShowsIn(*picture, shared)))
      return shared;
  }
  return std::nullopt;
}

// The control an object belongs to, if any.
const GameObject* ControlOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->GetParent())
    if (o->GetComponent<Selectable>()) return o;
  return nullptr;
}

// Parts of one another, or of one control (an egg's feathers on its shell).
bool OneItem(const GameObject& a, const GameObject& b) {
  if (IsUnder(a, b) || IsUnder(b, a)) return true;
  const GameObject* control = ControlOf(a);
  return control && control == ControlOf(b);
}

float PixelsPerUnit(const UiDrawItem& item) {
  const float width = item.graphic->GetRectTransform().GetRect().width;
  if (width <= 0) return 0;
  const Vector2 across = (item.corners[3] - item.corners[0]) / width;
  return std::sqrt(across.x * across.x + across.y * across.y);
}

// A plate big enough to hold a line of text (not a badge or a line), seen,
// and not a layer over the whole screen.
bool IsPlate(const ShownScreen& screen, const UiDrawItem& item) {
  if (!item.image || !Seen(item) || !IsBox(*item.image)) return false;
  const Box box = ShownBox(item);
  const float least = kPlateLeast * PixelsPerUnit(item);
  return box.x1 - box.x0 >= least && box.y1 - box.y0 >= least && !screen.CoversScreen(box);
}

bool Blank(Text& text) { return text.GetVisibleText().find_first_not_of(" \n") == std::string::npos; }

// Whether something is drawn on the plate: an item of its own (also one its
// mask hides now, a page's title scrolled away), a shown text's letters, or
// an item drawn after it that lies mostly on it.
bool HoldsSomething(const ShownScreen& screen, const Box& plate, size_t order) {
  const std::vector<UiDrawItem>& items = screen.Items();
  const GameObject& own = items[order].graphic->GetGameObject();
  for (size_t i = order + 1; i < items.size(); ++i) {
    const UiDrawItem& item = items[i];
    if (item.color.a < kSeen || (item.text && Blank(*item.text))) continue;
    if (IsUnder(item.graphic->GetGameObject(), own)) return true;
  }
  for (const ShownText& text : screen.Texts())
    if (text.order > order && LettersMeet(screen, text, plate, text.order)) return true;
  for (size_t i = order + 1; i < items.size(); ++i) {
    const UiDrawItem& item = items[i];
    if (item.text || !Seen(item)) continue;
    const Box box = ShownBox(item);
    const float shared = box.Intersect(plate).Area();
    if (shared > 0 && shared >= box.Area() / 2) return true;
  }
  return false;
}

bool IsDim(const ShownScreen& screen, const UiDrawItem& item) {
  if (!item.image || item.image->GetSprite() || !item.Visible()) return false;
  const Color c = item.color;
  return c.a >= kDimLeast && c.a < kDimMost && std::max({c.r, c.g, c.b}) <= kDim && screen.CoversScreen(ShownBox(item));
}

// The dialog a backdrop dims the screen for: the backdrop's own object, or
// its parent when the backdrop stands alone beside the dialog's sheet.
GameObject& DialogOf(GameObject& backdrop) {
  for (const auto& child : backdrop.Children())
    if (child->ActiveSelf()) return backdrop;
  return backdrop.GetParent() ? *backdrop.GetParent() : backdrop;
}

// The ancestor of `object` beside the branch that holds `other`.
GameObject& Beside(GameObject& object, const GameObject& other) {
  GameObject* branch = &object;
  for (GameObject* p = object.GetParent(); p && !IsUnder(other, *p); p = p->GetParent()) branch = p;
  return *branch;
}

// Where the branch takes a tap itself, at the centre of one of its items drawn after `order`.
std::optional<Vector2> TapTakenBy(const ShownScreen& screen, GameObject& branch, size_t order) {
  const std::vector<UiDrawItem>& items = screen.Items();
  for (size_t i = order + 1; i < items.size(); ++i) {
    const Box box = ShownBox(items[i]).Intersect(screen.Screen());
    if (box.Empty() || !IsUnder(items[i].graphic->GetGameObject(), branch)) continue;
    GameObject* hit = UiRaycaster::RaycastTopmost(screen.GetEngine(), box.Centre());
    if (hit && IsUnder(*hit, branch)) return box.Centre();
  }
  return std::nullopt;
}

}  // namespace

// A picture or icon under or over a text's letters, or a box drawn over
// them, that is not part of the text. A layer over the whole screen is a dialog's.
void CheckPicturesOverTexts(const ShownScreen& screen, Findings& findings) {
  const std::vector<UiDrawItem>& items = screen.Items();
  for (const ShownText& text : screen.Texts())
    for (size_t i = 0; i < items.size(); ++i) {
      const UiDrawItem& item = items[i];
      if (!item.image || i == text.order || !Seen(item)) continue;
      const bool box = IsBox(*item.image);
      if ((i < text.order && box) || OneItem(item.image->GetGameObject(), text.item->text->GetGameObject())) continue;
      const Box shown = ShownBox(item);
      if (screen.CoversScreen(shown)) continue;
      if (std::optional<Box> where = LettersMeet(screen, text, shown, i, box ? nullptr : &item))
        findings.push_back("picture lies over a text: " + PathOf(item.image->GetGameObject()) + " and " + text.label +
                           " at " + Describe(*where));
    }
}

void CheckEmptyPlates(const ShownScreen& screen, Findings& findings) {
  const std::vector<UiDrawItem>& items = screen.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    if (!IsPlate(screen, items[i]) || !screen.InScope(items[i].graphic->GetGameObject())) continue;
    const Box plate = ShownBox(items[i]).Intersect(screen.Screen());
    if (plate.Empty() || screen.Covered(plate, i, items.size()) || HoldsSomething(screen, plate, i)) continue;
    findings.push_back("plate shows nothing: " + PathOf(items[i].graphic->GetGameObject()) + " at " + Describe(plate));
  }
}

// The topmost dialog holds the screen: whatever else is drawn over its
// backdrop stays bright beside it and takes taps while it is up.
void CheckDialog(const ShownScreen& screen, Findings& findings) {
  const std::vector<UiDrawItem>& items = screen.Items();
  size_t dim = items.size();
  for (size_t i = 0; i < items.size(); ++i)
    if (IsDim(screen, items[i])) dim = i;
  if (dim == items.size()) return;
  GameObject& dialog = DialogOf(items[dim].graphic->GetGameObject());
  if (!screen.InScope(dialog)) return;
  std::vector<GameObject*> through;
  for (size_t i = dim + 1; i < items.size(); ++i) {
    GameObject& object = items[i].graphic->GetGameObject();
    if (!Seen(items[i]) || IsUnder(object, dialog)) continue;
    GameObject* branch = &Beside(object, dialog);
    if (std::find(through.begin(), through.end(), branch) == through.end()) through.push_back(branch);
  }
  for (GameObject* branch : through) {
    std::string finding = "dialog lets the screen through: " + PathOf(*branch) +
                          " is drawn bright over the backdrop of " + PathOf(dialog);
    if (std::optional<Vector2> tap = TapTakenBy(screen, *branch, dim))
      finding += " and takes taps at " + Describe(*tap);
    findings.push_back(finding);
  }
}

}  // namespace tuvari::test
