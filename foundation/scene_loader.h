#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class CloudTransition;
class Scene;

// Every scene change of the game goes through here: cover the screen with the
// cloud overlay, load the scene asynchronously in single mode (objects kept
// across scenes stay), run the latest request's callback once the new scene
// is active, then uncover.
//
// What it relies on: it lives on an object kept across scene loads (the
// service root's), like the overlay; scenes are found by name in the engine's
// build list, which starts with the start-up scene (index 0) and "Home"
// (index 1). A name the build list lacks gets the engine's error, no
// callback, and the screen uncovered over the scene that was there.
class SceneLoader : public Component {
 public:
  Handle<CloudTransition> cloudTransition;
  // The latest request's callback; replaced by each request, kept after it ran.
  std::function<void()> OnSceneLoaded;

  // An empty name logs "Scene name cannot be null or empty." and does nothing.
  // A request made while another is loading is loaded next, still covered; only
  // the latest request's callback runs.
  // True when the request was taken: its callback runs once the scene is
  // active, unless a later request replaces it. False for an empty name, a
  // name the build list lacks, or a loader whose object is switched off (the
  // clouds still come and go, nothing loads).
  bool LoadScene(std::string_view sceneName, std::function<void()> onSceneLoaded = {});
  bool LoadScene(const Scene& scene, std::function<void()> onSceneLoaded = {});
  // Loads the last scene this loader loaded again (only the warning before the first).
  bool ReloadCurrentScene(std::function<void()> onSceneLoaded = {});

  const std::string& LastLoadedScene() const { return _lastLoadedScene; }
  bool IsLoading() const { return loading_; }
  // A change asked of this loader is under way: from the request (empty names
  // aside) until the clouds start to leave, loading included. The clouds
  // leaving are not part of it: that change is done.
  bool IsChangingScene() const { return changing_; }

 private:
  CloudTransition* Overlay() const;
  bool CanLoad(std::string_view sceneName) const;
  void BeginLoading();
  Routine LoadRequested();
  void RunCallback();
  void Uncover();

  std::string _lastLoadedScene;
  std::string requested_;                // the scene the next cover loads
  std::optional<std::string> pending_;  // asked for during a load
  bool loading_ = false;
  bool changing_ = false;
};

}  // namespace tuvari
