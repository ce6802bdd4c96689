#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class SceneLoader;
class GameModeController;
class EggRewardController;
class ConfigurableRoot;

// The persistent service root: newest wins, survives scene loads, and hands
// out the references the start-up scene sets on it.
class Context : public Component {
 public:
  static Handle<Context> Instance;

  // Set by the start-up scene.
  Handle<GameModeController> _gameModeController;
  Handle<EggRewardController> _eggRewardController;
  Handle<SceneLoader> sceneLoader;
  Handle<ConfigurableRoot> _configurableRoot;

  GameModeController* GetGameModeController() const { return _gameModeController.Get(); }
  EggRewardController* GetEggRewardController() const { return _eggRewardController.Get(); }
  SceneLoader* GetSceneLoader() const { return sceneLoader.Get(); }
  ConfigurableRoot* GetConfigurableRoot() const { return _configurableRoot.Get(); }

 protected:
  void Awake() override;
};

// Marks its object to survive scene loads; optionally switches it off at once.
class KeepAcrossScenes : public Component {
 public:
  bool _DisableOnAwake = false;

 protected:
  void Awake() override;
};

}  // namespace tuvari
