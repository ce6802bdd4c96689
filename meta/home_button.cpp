/*
 * Takes the player from a game scene back to the home scene and gives the button a picture to suit
 * the active scene. _changeSceneInProcess gates the presses: BackToMenu sets it, and either the
 * load callback or the sceneLoaded listener from Awake clears it.
 */
#include "meta/home_button.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "gameplay/game_controller.h"
#include "meta/scene_changes.h"
#include "meta/ui_controller.h"

namespace tuvari {

int HomeButton::SpriteIndexOfScene(const std::string& sceneName) {
  struct Entry {
    const char* scene;
    int sprite;
  };
  static constexpr Entry kScenes[] = {{"Trophy", 0}, {"OG", 0}, {"Retro", 1}, {"Forest", 2}, {"SteamPunk", 3}, {"Cactus", 4}};
  for (const Entry& e : kScenes)
    if (sceneName == e.scene) return e.sprite;
  return -1;
}

// Any finished load ends the change, also one whose callback a later request replaced.
void HomeButton::Awake() {
  GetEngine().Scenes().sceneLoaded.Add([this](const Scene&) { _changeSceneInProcess = false; }, this);
}

void HomeButton::Start() {
  if (Button* button = _button.Get()) button->onClick.AddListener([this] { BackToMenu(); }, this);
}

void HomeButton::OnEnable() {
  // Looked up at each enabling, so the picture follows the scene: Forest gives index 2, the third
  // sprite, while an unlisted scene gives -1 and keeps the current picture.
  const int index = SpriteIndexOfScene(SceneChanges::ActiveSceneName());
  if (index < 0 || index >= static_cast<int>(_buttonSprites.size()) || !_button) return;
  if (auto* image = _button->GetComponent<Image>()) image->SetSprite(_buttonSprites[static_cast<size_t>(index)]);
}

void HomeButton::BackToMenu() {
  if (_changeSceneInProcess) return;
  if (GameController* round = GameController::inst.Get()) round->StopGamePlaying();
  Log::Info("Home button");
  _changeSceneInProcess = true;
  // The button may be gone when the load finishes; the handle lets the callback reset the UI
  // anyway and skip the flag.
  Handle<HomeButton> self(this);
  SceneChanges::Load(SceneChanges::kHomeScene, [self] {
    if (UIController* ui = UIController::inst.Get()) ui->SetDefaultState();
    if (self) self->_changeSceneInProcess = false;
  });
}

}  // namespace tuvari
