/*
 * Fills one task row with its texts and sprites and hooks up its click, skipping elements the row
 * lacks.
 */
#include "meta/earn_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tuvari {

void EarnPanel::SetContent(const std::string& title, const std::string& /*url*/, const std::string& rewardText,
                           const SpriteRef& rewardSprite, const SpriteRef& icon, std::function<void()> callback) {
  if (Text* text = _Title.Get()) text->SetText(title);
  if (Text* amount = _CoinAmount.Get()) amount->SetText("+" + rewardText);
  if (Image* sprite = _CoinSprite.Get()) sprite->SetSprite(rewardSprite);
  if (Image* image = _Icon.Get()) image->SetSprite(icon);
  // Listeners add up: filling the same row twice would run both callbacks on one click.
  if (Button* button = btn.Get(); button && callback) button->onClick.AddListener(std::move(callback), this);
}

}  // namespace tuvari
