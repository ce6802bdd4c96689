#include "meta/show_gameplay.h"

#include "engine/core/engine.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "player/game_constants.h"

namespace tuvari {

void ShowGameplay::OnEnable() {
  UIController* ui = UIController::inst.Get();
  if (!ui) return;
  // The game-over panel and the egg screen hide the in-game controls and
  // nothing else brings them back: each game scene's interface does.
  SetPanel(ui->_GameplayUI, true);
  SetPanel(ui->HomeButton, true);
  SetPanel(ui->helmetButton, withHelmet);
  if (!withHelmet) return;
  ui->UpdateHelmetText();
  if (GameConstants::helmetOn != 1) return;
  Handle<ShowGameplay> self(this);
  GetEngine().Post([self] {
    UIController* switchboard = UIController::inst.Get();
    if (self && self->IsActiveAndEnabled() && switchboard && GameConstants::helmetOn == 1) switchboard->PutOnHelmet();
  });
}

void ShowGameplay::ShowGameplayUI() {
  UIController* ui = UIController::inst.Get();
  if (!ui) return;
  ui->OpenGameplay(true);
  SetPanel(ui->HomeButton, false);
  SetPanel(ui->helmetButton, false);
}

}  // namespace tuvari
