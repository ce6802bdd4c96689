#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/scene.h"

namespace tuvari {

class Engine;

// Progress of an asynchronous scene load; done once the scene is active.
class AsyncOperation {
 public:
  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.9f * started_; }

 private:
  friend class SceneManager;
  bool done_ = false;
  bool started_ = false;
};

// The build list of scenes and single-mode loading. Loads take effect at the
// frame's scene-activation stage (the last one): a direct load in the frame it
// was asked for, an asynchronous one a frame later. Loading destroys every
// object of the active scene, keeps the persistent scene, builds the new one,
// makes it active, wakes it and raises sceneLoaded.
class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Appends a scene to the build list; returns its build index.
  int AddToBuild(std::string name, Builder build);
  int SceneCountInBuild() const { return static_cast<int>(buildList_.size()); }
  int BuildIndexOf(std::string_view name) const;

  // Unknown scenes log an error and load nothing.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  // Returns nothing (and logs) for an unknown scene.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  Scene& GetActiveScene() { return *active_; }
  Scene& GetPersistentScene() { return *persistent_; }
  // Where new root objects go: the scene being built, else the active scene.
  Scene& CreationTarget() { return building_ ? *building_ : *active_; }
  bool HasPendingLoads() const { return !pending_.empty(); }

  // Raised after a loaded scene has woken (before its components start).
  Event<const Scene&> sceneLoaded;

  void RunActivationStage();
  // Drops every scene's objects (engine shutdown).
  void UnloadAll();

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  struct Pending {
    int buildIndex;
    std::shared_ptr<AsyncOperation> operation;
    long long requestFrame;
  };
  bool CheckIndex(int buildIndex, std::string_view what) const;
  void Perform(int buildIndex, AsyncOperation* operation);

  Engine& engine_;
  std::vector<Entry> buildList_;
  std::vector<Pending> pending_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  Scene* building_ = nullptr;
};

}  // namespace tuvari
