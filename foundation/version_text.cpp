/*
 * Blanks the Text component on its own object; without one, does nothing.
 */
#include "foundation/version_text.h"

#include "engine/ui/text.h"

namespace tuvari {

void VersionText::Awake() {
  if (auto* text = GetComponent<Text>()) text->SetText("");
}

}  // namespace tuvari
