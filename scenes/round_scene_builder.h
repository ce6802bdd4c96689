#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "scenes/scene_theme.h"

namespace tuvari {

class Engine;
class GameObject;
class GameController;
class ObjectPooling;
class BackgroundSpawner;
class PlayerParent;
class ScoreController;

// How a game scene is built.
struct GameSceneOptions {
  bool instantStart = true;  // the round starts when the scene starts
};

// Assembles one game scene in the order its objects must wake: the camera
// (the controller stores its edges), the round controller (its creation
// clears the round events), the pool (its creation clears the pool's loaded
// event), then everything that subscribes to them.
class RoundSceneBuilder {
 public:
  RoundSceneBuilder(Engine& engine, SceneTheme theme, GameSceneOptions options);
  void Build();

 private:
  void MakeCamera();
  void MakeController();
  void MakePool();
  void MakeScore();
  void MakeBackground();
  void MakeDecor();
  void MakePipes();
  void MakeGround();
  void MakeBird();
  void MakeWindAndHelmetHook();
  void MakeCanvas();
  void MakeStart();

  Engine& engine_;
  SceneTheme theme_;
  GameSceneOptions options_;
  GameController* controller_ = nullptr;
  ObjectPooling* pool_ = nullptr;
  ScoreController* score_ = nullptr;
  std::shared_ptr<Handle<BackgroundSpawner>> groundSpawner_;
  PlayerParent* bird_ = nullptr;
  GameObject* canvas_ = nullptr;
  GameObject* scoreDigits_ = nullptr;
  GameObject* scoreLeaderboard_ = nullptr;
  GameObject* helmetBadge_ = nullptr;
};

}  // namespace tuvari
