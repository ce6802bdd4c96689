#include "gameplay/menu_feather.h"

#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "gameplay/menu_hooks.h"
#include "gameplay/tags.h"

namespace tuvari {

void MenuFeather::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Tags::Player)) return;
  if (GameObject* text = _Text.Get()) {
    if (Text* label = text->GetComponent<Text>()) label->SetText(kPickupText);
    text->SetActive(true);
  }
  MenuHooks::FeatherPickedUp();
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
