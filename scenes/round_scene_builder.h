#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "scenes/scene_theme.h"

namespace tuvari {

class Engine;
class GameObject;
class GameController;
class ObjectPooling;
class BackgroundSpawner;
class PlayerParent;
class ScoreController;

// Assembles one game scene in the order its objects must wake: the camera
// (the controller stores its edges), the round controller (its creation
// clears the round events), the pool (its creation clears the pool's loaded
// event), then everything that subscribes to them.
class RoundSceneBuilder {
 public:
  RoundSceneBuilder(Engine& engine, SceneTheme theme);
  virtual ~RoundSceneBuilder() = default;
  virtual void Build();

 protected:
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
  void MakeHelmetBadge();
  void MakeStart();
  // The ground tile of the pool, asking this scene's ground spawner for the next tile.
  ObjectTemplate GroundTemplate() const;

  Engine& engine_;
  SceneTheme theme_;
  GameController* controller_ = nullptr;
  ObjectPooling* pool_ = nullptr;
  ScoreController* score_ = nullptr;
  std::shared_ptr<Handle<BackgroundSpawner>> groundSpawner_;
  PlayerParent* bird_ = nullptr;
  GameObject* canvas_ = nullptr;
  GameObject* scoreDigits_ = nullptr;
  GameObject* scoreLeaderboard_ = nullptr;
  GameObject* helmetBadge_ = nullptr;
  GameObject* bars_ = nullptr;
  GameObject* wind_ = nullptr;
};

}  // namespace tuvari
