#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Text;

// The share menu's four ready-made cards, a text and a picture each. The
// texts are written each time the menu is shown, with the best classic
// score of that moment. Any answer of the share sheet counts as a share.
class BottomMenuShare : public Component {
 public:
  // The card; its name is the share's subject.
  enum class MenuShareType { Icon = 0, Splash = 1, Classic = 2, Quest = 3 };
  static std::string_view NameOf(MenuShareType type);
  // The name the card's picture is attached under.
  static constexpr const char* kPictureFileName = "Image.png";

  std::vector<SpriteRef> shareTextures;        // one per card
  std::vector<Handle<Text>> shareTextObjects;  // one per card; written by this component

  // A card button: shares that card's text and picture. Indexes without a card are ignored.
  void ShareButtonPressed(int index);
  void Share(MenuShareType type, const std::string& text, const SpriteRef& picture);

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
