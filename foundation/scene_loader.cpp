#include "foundation/scene_loader.h"

#include "engine/core/engine.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"
#include "foundation/cloud_transition.h"

namespace tuvari {

namespace {

// Clears the loader's busy flag however the load ends, stopped included.
struct LoadingGuard {
  Handle<SceneLoader> loader;
  bool* flag;
  ~LoadingGuard() {
    if (loader) *flag = false;
  }
};

}  // namespace

CloudTransition* SceneLoader::Overlay() const {
  if (CloudTransition* c = cloudTransition.Get()) return c;
  return CloudTransition::Instance();
}

// The load runs as a routine of this component, which needs an active object.
bool SceneLoader::CanLoad(std::string_view sceneName) const {
  return GetGameObject().ActiveInHierarchy() && GetEngine().Scenes().BuildIndexOf(sceneName) >= 0;
}

bool SceneLoader::LoadScene(std::string_view sceneName, std::function<void()> onSceneLoaded) {
  if (sceneName.empty()) {
    Log::Warning("Scene name cannot be null or empty.");
    return false;
  }
  OnSceneLoaded = std::move(onSceneLoaded);
  changing_ = true;
  const bool taken = CanLoad(sceneName);
  if (loading_) {
    pending_ = std::string(sceneName);
    return taken;
  }
  // Two requests before the cover completes: the later name and callback win.
  requested_ = std::string(sceneName);
  Handle<SceneLoader> self(this);
  auto load = [self] {
    if (SceneLoader* loader = self.Get()) loader->BeginLoading();
  };
  if (CloudTransition* overlay = Overlay())
    overlay->Show(load);
  else
    load();
  return taken;
}

bool SceneLoader::LoadScene(const Scene& scene, std::function<void()> onSceneLoaded) {
  return LoadScene(scene.GetName(), std::move(onSceneLoaded));
}

bool SceneLoader::ReloadCurrentScene(std::function<void()> onSceneLoaded) {
  return LoadScene(_lastLoadedScene, std::move(onSceneLoaded));
}

void SceneLoader::BeginLoading() {
  if (loading_) return;
  loading_ = true;
  if (StartCoroutine(LoadRequested())) return;
  // Refused (the loader's object is switched off): nothing loads, the screen uncovers.
  loading_ = false;
  Uncover();
}

Routine SceneLoader::LoadRequested() {
  LoadingGuard guard{Handle<SceneLoader>(this), &loading_};
  for (;;) {
    std::string name = requested_;
    // Unknown names get the engine's error and load nothing.
    std::shared_ptr<AsyncOperation> operation = GetEngine().Scenes().LoadSceneAsync(name);
    if (operation) {
      while (!operation->IsDone()) co_await NextFrame{};
      // The engine makes the loaded scene the active one as it finishes.
      _lastLoadedScene = name;
    }
    // A request made meanwhile is loaded next, still covered, and its callback runs instead.
    if (!pending_ && operation) RunCallback();
    if (!pending_) break;
    requested_ = std::move(*pending_);
    pending_.reset();
  }
  loading_ = false;
  Uncover();
}

void SceneLoader::RunCallback() {
  if (!OnSceneLoaded) return;
  // A failing callback must not leave the screen covered.
  try {
    auto callback = OnSceneLoaded;
    callback();
  } catch (...) {
    Log::Exception("Scene loaded callback failed: " + DescribeException(std::current_exception()));
  }
}

void SceneLoader::Uncover() {
  changing_ = false;
  if (CloudTransition* overlay = Overlay()) overlay->Hide();
}

}  // namespace tuvari
