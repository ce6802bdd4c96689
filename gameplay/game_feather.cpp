#include "gameplay/game_feather.h"

#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "gameplay/player_parent.h"
#include "gameplay/score_controller.h"
#include "gameplay/tags.h"

namespace tuvari {

void GameFeather::OnTriggerEnter2D(Collider2D& other) {
  if (!other.CompareTag(Tags::Player)) return;
  PlayerParent* bird = other.GetGameObject().GetComponentInParent<PlayerParent>(true);
  if (!bird || bird->IsDead()) return;
  if (GameObject* text = _Text.Get()) {
    if (Text* label = text->GetComponent<Text>()) label->SetText(kPickupText);
    text->SetActive(true);
  }
  if (ScoreController* score = ScoreController::Instance()) score->UpdateFeather();
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
