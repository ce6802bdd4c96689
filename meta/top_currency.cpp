#include "meta/top_currency.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "foundation/extension_methods.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/api_manager.h"

namespace tuvari {

// No SetInstance: the base's registration is replaced, as the bar's design has it.
void TopCurrency::Awake() {
  if (ApiManager* api = ApiManager::Instance()) api->gotUserData.Add(this, &TopCurrency::Refresh);
}

void TopCurrency::OnDestroy() {
  if (ApiManager* api = ApiManager::Instance()) api->gotUserData.Remove(this, &TopCurrency::Refresh);
}

// The feather text is written here too: otherwise the bar would show its
// built-in text until the first idle payment, a minute after launch.
void TopCurrency::Refresh() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  SetPanel(_Gems, profile && !profile->_FirstCrack);
  UIController* ui = UIController::inst.Get();
  if (Text* feathers = ui ? ui->_FeatherText.Get() : nullptr; feathers && profile)
    feathers->SetText(ExtensionMethods::FormatScoreWholeNumber(profile->_Feathers));
}

void TopCurrency::DoGemEffect(RectTransform& target) {
  UiParticleBurst* burst = _GemSpend.Get();
  if (!burst) return;
  burst->attractor = &target;
  // A burst already switched on plays again rather than staying as it is.
  if (burst->GetGameObject().ActiveSelf())
    burst->Play();
  else
    burst->GetGameObject().SetActive(true);
}

}  // namespace tuvari
