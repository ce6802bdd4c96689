/*
 * Narrows a component to one of two graphic kinds by its run-time type.
 */
#include "foundation/tween_targets.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tuvari {

Graphic* ImageOrText(Component& target) {
  if (auto* image = dynamic_cast<Image*>(&target)) return image;
  if (auto* text = dynamic_cast<Text*>(&target)) return text;
  return nullptr;
}

}  // namespace tuvari
