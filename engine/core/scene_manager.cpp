/*
 * Keeps the list of buildable scenes and swaps the active one. The load methods only check the
 * index and queue a request in pending_; RunActivationStage picks the requests that are due, and
 * Perform carries out the swap. While a builder runs, building_ makes CreationTarget point at the
 * new scene instead of the active one.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {

// Both scenes exist from the start, so there is an active scene before the first load. Their index
// of -1 matches no build list entry.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::AddToBuild(std::string name, Builder build) {
  buildList_.push_back({std::move(name), std::move(build)});
  return static_cast<int>(buildList_.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  // With duplicate names the first one added wins. An unknown name gives -1, which CheckIndex then
  // rejects.
  for (size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool SceneManager::CheckIndex(int buildIndex, std::string_view what) const {
  if (buildIndex >= 0 && buildIndex < SceneCountInBuild()) return true;
  Log::Error("Scene '" + std::string(what) + "' couldn't be loaded because it has not been added to the build list.");
  return false;
}

void SceneManager::LoadScene(std::string_view name) {
  int index = BuildIndexOf(name);
  if (!CheckIndex(index, name)) return;
  LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
  if (!CheckIndex(buildIndex, std::to_string(buildIndex))) return;
  // The request frame of -1 is below any frame count from 0 up, so a direct load is due at the
  // next activation stage.
  pending_.push_back({buildIndex, nullptr, -1});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  int index = BuildIndexOf(name);
  if (!CheckIndex(index, name)) return nullptr;
  return LoadSceneAsync(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!CheckIndex(buildIndex, std::to_string(buildIndex))) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  operation->started_ = true;
  // Asked between frames, the coming frame counts as the asking one.
  long long frame = engine_.GetTime().frameCount + (engine_.IsInFrame() ? 0 : 1);
  // Asked in frame 7, the load is stamped 7 and becomes due in frame 8. Asked between frames while
  // the count still reads 7, it is stamped 8 and becomes due in frame 9.
  pending_.push_back({buildIndex, operation, frame});
  return operation;
}

void SceneManager::RunActivationStage() {
  const long long frame = engine_.GetTime().frameCount;
  // Loads asked for during a load's hooks wait for a later frame.
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (auto& p : pending_) (p.requestFrame < frame ? due : later).push_back(std::move(p));
  // The queue is replaced before any load is performed, so requests made by hooks join the new
  // queue and do not disturb the loop below.
  pending_ = std::move(later);
  for (auto& p : due) Perform(p.buildIndex, p.operation.get());
}

void SceneManager::Perform(int buildIndex, AsyncOperation* operation) {
  // The old scene goes first: its objects' disable and destroy hooks run now.
  for (GameObject* root : active_->GetRootGameObjects()) engine_.Destroy(root);
  engine_.GetLifecycle().FlushDestroys();

  const Entry& entry = buildList_[static_cast<size_t>(buildIndex)];
  auto scene = std::make_unique<Scene>(entry.name, buildIndex);
  building_ = scene.get();
  engine_.GetLifecycle().BeginBuild();
  // A builder that throws does not cancel the load: the error is logged, and the scene still
  // becomes active with whatever was built.
  try {
    entry.build(engine_);
  } catch (...) {
    Log::Exception("Building scene '" + entry.name + "' failed: " + DescribeException(std::current_exception()));
  }
  // The new scene is active while it wakes.
  std::unique_ptr<Scene> old = std::move(active_);
  active_ = std::move(scene);
  building_ = nullptr;
  engine_.AdoptRoots(*old, *active_);
  engine_.GetLifecycle().EndBuild();
  // Set before the event is raised, so handlers already see the operation as done.
  if (operation) operation->done_ = true;
  sceneLoaded.Raise(*active_);
}

void SceneManager::UnloadAll() {
  // Unlike a load, this empties the persistent scene too. Both Scene objects remain, so the scene
  // getters still work afterwards.
  for (GameObject* root : active_->GetRootGameObjects()) engine_.Destroy(root);
  for (GameObject* root : persistent_->GetRootGameObjects()) engine_.Destroy(root);
  engine_.GetLifecycle().FlushDestroys();
}

}  // namespace tuvari
