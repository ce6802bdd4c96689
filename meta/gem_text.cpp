/*
 * Keeps a text showing the gem balance, either written directly or counted up on a first run.
 * Awake subscribes to the backend's answers before choosing, so both cases get later updates.
 */
#include "meta/gem_text.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/api_manager.h"

namespace tuvari {

int GemText::Gems() {
  const ApiManager* api = ApiManager::Instance();
  return api && api->userData ? api->userData->currency.gems : 0;
}

void GemText::Awake() {
  if (ApiManager* api = ApiManager::Instance()) api->gotUserData.Add(this, &GemText::UpdateGems);
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // No profile is treated like a returning player: the balance is written at once.
  if (!profile || !profile->_FirstCrack) {
    UpdateGems();
    return;
  }
  Text* text = GetComponent<Text>();
  if (!text) return;
  // The lambda holds a raw pointer, so the tween is linked to that same text.
  Tweens::Float(0, static_cast<float>(Gems()), kCountSeconds,
                [text](float v) { text->SetText(ExtensionMethods::FormatScore(v)); })
      .SetDelay(kCountDelay)
      .SetLink(*text);
}

void GemText::UpdateGems() {
  if (Text* text = GetComponent<Text>()) text->SetText(ExtensionMethods::FormatScore(Gems()));
}

}  // namespace tuvari
