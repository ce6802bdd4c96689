/*
 * Adds earned feathers to the profile and animates the currency bar from the old balance to the
 * new one. Credit changes the data at once, and its return value serves as the `from` of
 * CountBalance, which only touches the text.
 */
#include "meta/feather_payout.h"

#include "engine/ui/text.h"
#include "engine/tween/tweens.h"
#include "foundation/extension_methods.h"
#include "meta/meta_services.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {

float FeatherPayout::Credit(int amount) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return 0;
  const float before = profile->_Feathers;
  profile->_Feathers = before + static_cast<float>(amount);
  MetaServices::UpdateCoins();
  return before;
}

Tween FeatherPayout::CountBalance(float from, float to, const Object& owner, std::function<void()> done) {
  // Cast through an integer to drop fractions: 12.9 starts the count at 12.
  const float start = static_cast<float>(static_cast<long long>(from));
  const float end = static_cast<float>(static_cast<long long>(to));
  // Held as a handle and checked at every step, since the controller may go away during the delay
  // or the count.
  Handle<UIController> ui(UIController::inst.Get());
  Tween count = Tweens::Float(start, end, kCountSeconds, [ui](float value) {
    if (UIController* switchboard = ui.Get())
      if (Text* text = switchboard->_FeatherText.Get()) text->SetText(ExtensionMethods::FormatScore(value));
  });
  count.SetDelay(kCountDelay).SetLink(owner);
  if (done) count.OnComplete(std::move(done));
  return count;
}

}  // namespace tuvari
