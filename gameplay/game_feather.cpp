/*
 * Handles a bird's touch on the pickup: tag check, living-bird check, then text, count and hiding.
 */
#include "gameplay/game_feather.h"

#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "gameplay/player_parent.h"
#include "gameplay/score_controller.h"
#include "gameplay/tags.h"

namespace tuvari {

void GameFeather::ShowPickupText(const Handle<GameObject>& text) {
  GameObject* shown = text.Get();
  if (!shown) return;
  if (Text* label = shown->GetComponent<Text>()) label->SetText(kPickupText);
  shown->SetActive(true);
}

void GameFeather::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Tags::Player)) return;
  // The collider may sit on a child of the bird, so the parent component is looked up from there.
  PlayerParent* bird = other.GetGameObject().GetComponentInParent<PlayerParent>(true);
  if (!bird || bird->IsDead()) return;
  ShowPickupText(_Text);
  if (ScoreController* score = ScoreController::Instance()) score->UpdateFeather();
  // Switched off, not destroyed, so the object can be shown again.
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
