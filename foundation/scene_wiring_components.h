#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Button;
class Image;
class Text;

// Components without behaviour that the scenes carry only for their wiring.

class CharacterIcon : public Component {
 public:
  Handle<Image> _Icon;
  Handle<Button> _Button;
  Handle<GameObject> _Shadow;
  Handle<GameObject> _Check;
};

class UIAttractor : public Component {
 public:
  Handle<GameObject> _AttractorObj;
  Handle<Text> _CoinText;
};

// Alternative bird looks, set in the scenes.
class CustomBird : public Component {
 public:
  std::vector<Handle<GameObject>> _AlternativeBirds;  // seven
  Handle<GameObject> _MainBird;
  Handle<GameObject> _FirstBird;
  SpriteRef _MainBirdSprite;
  SpriteRef _FirstBirdSprite;
  Handle<GameObject> _ToDisable;
};

class CustomPlayerVideo : public Component {};
class MailController : public Component {};
class OrientationManager : public Component {};

}  // namespace tuvari
