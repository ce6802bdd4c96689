/*
 * Raises the click from Awake, so listeners added later miss it.
 */
#include "foundation/instant_button.h"

#include "engine/ui/button.h"

namespace tuvari {

void InstantButton::Awake() {
  if (auto* button = GetComponent<Button>()) button->onClick.Invoke();
}

}  // namespace tuvari
