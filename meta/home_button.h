#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Button;

// The in-game home button: stops the round and goes home. Presses during
// the one scene change are ignored; the next finished scene load ends it.
class HomeButton : public Component {
 public:
  Handle<Button> _button;
  std::vector<SpriteRef> _buttonSprites;  // one per scene family: OG, Retro, Forest, SteamPunk, Cactus
  bool _changeSceneInProcess = false;

  void BackToMenu();
  // The sprite index of a game scene's name; -1 for any other scene.
  static int SpriteIndexOfScene(const std::string& sceneName);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace tuvari
