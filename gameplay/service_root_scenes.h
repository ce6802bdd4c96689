#pragma once
#include <functional>
#include <string_view>

namespace tuvari {

class SceneLoader;

// The service root's scene loader, or null (with an error naming the caller) without one.
SceneLoader* ServiceRootSceneLoader(std::string_view caller);
// A scene change behind the clouds through that loader. False when no load
// will call back: no loader (nothing asked), or the loader did not take it.
bool LoadThroughServiceRoot(std::string_view sceneName, std::function<void()> onLoaded, std::string_view caller);
// That loader has a scene change under way (SceneLoader::IsChangingScene);
// false without a loader, quietly: none means none under way.
bool SceneChangeUnderWay();

}  // namespace tuvari
