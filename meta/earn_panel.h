#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Button;
class Image;
class RectTransform;
class Text;

// One row of a server-listed earn task: title, reward, icons, the button
// and the row's waiting, call-to-action and done marks.
class EarnPanel : public Component {
 public:
  Handle<Text> _Title;
  Handle<Text> _CoinAmount;
  Handle<Button> btn;
  Handle<RectTransform> _CoinRect;  // where the feather burst plays
  Handle<Image> _CoinSprite;        // the reward's sprite
  Handle<Image> _Icon;
  Handle<GameObject> _Loading;
  Handle<GameObject> _Arrow;
  Handle<GameObject> _Check;

  // Fills the row; each element is set only where the row has it. The
  // reward reads "+" and the amount; the callback joins the button's click
  // listeners. The url is the task's; the row does not use it.
  void SetContent(const std::string& title, const std::string& url, const std::string& rewardText,
                  const SpriteRef& rewardSprite, const SpriteRef& icon, std::function<void()> callback);
};

}  // namespace tuvari
