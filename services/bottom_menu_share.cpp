/*
 * Fills the share cards' texts when the menu is enabled and hands a chosen card to the share
 * sheet. A button press reads the text back from its text object, so what is shared is what the
 * card shows, not a newly composed text.
 */
#include "services/bottom_menu_share.h"

#include <memory>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/render/placeholder_art.h"
#include "engine/ui/text.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/service_hooks.h"
#include "services/share_sheet.h"
#include "services/share_texts.h"

namespace tuvari {
namespace {

int BestClassicScore() { return App::m_PlayerProfile ? App::m_PlayerProfile->_BestPipeScoreOG : 0; }

// The sprite's pixels; its placeholder drawing until real art is loaded.
std::shared_ptr<const PixelImage> PictureOf(const SpriteRef& sprite) {
  // Three outcomes: no sprite gives no picture, a loaded image is shared as it is, and a sprite
  // without one is drawn anew on each call.
  if (!sprite) return nullptr;
  if (sprite->image) return sprite->image;
  return std::make_shared<const PixelImage>(DrawPlaceholder(*sprite));
}

}  // namespace

std::string_view BottomMenuShare::NameOf(MenuShareType type) {
  switch (type) {
    case MenuShareType::Icon: return "Icon";
    case MenuShareType::Splash: return "Splash";
    case MenuShareType::Classic: return "Classic";
    case MenuShareType::Quest: return "Quest";
  }
  // Reached only by a value outside the enumerators, which a cast can produce.
  return "Icon";
}

void BottomMenuShare::OnEnable() {
  const int best = BestClassicScore();
  // Stops at the shorter of the two counts: with three text objects and four cards, only cards 0
  // to 2 are written.
  for (size_t i = 0; i < shareTextObjects.size() && i < ShareTexts::kCardCount; ++i)
    if (Text* text = shareTextObjects[i].Get()) text->SetText(ShareTexts::CardText(static_cast<int>(i), best));
}

void BottomMenuShare::ShareButtonPressed(int index) {
  if (index < 0 || index >= ShareTexts::kCardCount) {
    Log::Warning("BottomMenuShare: no share card " + std::to_string(index));
    return;
  }
  const size_t at = static_cast<size_t>(index);
  const Text* text = at < shareTextObjects.size() ? shareTextObjects[at].Get() : nullptr;
  const SpriteRef picture = at < shareTextures.size() ? shareTextures[at] : nullptr;
  // The button index is the enumerator's value: 2 becomes Classic, and the subject reads
  // "Classic". A missing text object gives an empty text, a missing sprite no picture.
  Share(static_cast<MenuShareType>(index), text ? text->GetText() : std::string(), picture);
}

void BottomMenuShare::Share(MenuShareType type, const std::string& text, const SpriteRef& picture) {
  ShareContent content;
  content.subject = std::string(NameOf(type));
  content.text = text;
  content.link = Settings::Current().storePageUrl;
  content.picture = PictureOf(picture);
  // The file name is set only along with a picture.
  if (content.picture) content.file = kPictureFileName;
  ShareSheet::Current().Share(std::move(content), [](ShareResult, const std::string&) {
    ServiceHooks::ShareSuccessful();
  });
}

}  // namespace tuvari
