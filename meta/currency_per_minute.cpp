/*
 * Collects frame time and, once a minute is full, credits the idle rate to the profile and
 * rewrites the balance text. The payment and the demo feather's value both come from the same
 * rate, so they change together.
 */
#include "meta/currency_per_minute.h"

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "meta/invite_controller.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {

float CurrencyPerMinute::IdleRate() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return 0;
  return profile->_FeatherRatePerMinute * static_cast<float>(InviteController::CurrentIdleMultiplier());
}

float CurrencyPerMinute::GetCurrencyPerMinute() const { return IdleRate() / static_cast<float>(pipesPerMinute); }

void CurrencyPerMinute::UpdateFeatherAccumulation() {
  // Game time: the wrong-orientation notice, which holds the clock, pauses the income.
  featherTimer += Time::DeltaTime();
  // Going from 59.9 to 60.3 pays once and restarts at 0; even a very long frame pays one minute
  // only.
  if (featherTimer < kPaySeconds) return;
  Pay();
  featherTimer = 0;  // the rest above the minute is dropped
}

void CurrencyPerMinute::Pay() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  // Credited before the text is looked up, so income counts without a UI.
  profile->_Feathers += IdleRate();
  if (UIController* ui = UIController::inst.Get())
    if (Text* text = ui->_FeatherText.Get())
      text->SetText(ExtensionMethods::FormatScoreWholeNumber(profile->_Feathers));
}

}  // namespace tuvari
