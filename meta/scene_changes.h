#pragma once
#include <functional>
#include <string>

namespace tuvari {

// Scene changes of the meta screens, through the service root's scene loader
// (behind the cloud transition). Without a loader the change is logged as an
// error and nothing happens.
struct SceneChanges {
  static constexpr const char* kHomeScene = "Home";
  static constexpr int kHomeBuildIndex = 1;

  static void Load(const std::string& sceneName, std::function<void()> onLoaded = {});
  static void ReloadCurrent(std::function<void()> onLoaded = {});
  // A change asked of the loader is under way: the clouds are coming in or
  // cover the screen, or a scene is loading. The clouds leaving after a load
  // are not: that change is done.
  static bool InProgress();
  // The build index of the active scene.
  static int ActiveBuildIndex();
  static std::string ActiveSceneName();
};

}  // namespace tuvari
