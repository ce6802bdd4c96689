/*
 * Runs the frame loop and keeps the object tree. Step advances the clocks once, then calls the
 * life cycle, the schedulers and the systems in a fixed order. An object is owned by one list, its
 * parent's children or its scene's roots; creating, moving and releasing it works on that
 * unique_ptr, and its parent and scene pointers must change along with it. The lookups share one
 * walk over these lists. Code without an engine reference finds it through Current, which a scope
 * pins during frames, notifications and teardown.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {
// Engines in order of construction, so the last entry is the latest one still alive.
std::vector<Engine*>& LiveEngines() {
  static std::vector<Engine*> engines;
  return engines;
}
Engine* steppingEngine = nullptr;

// Keeps an engine current while it runs a frame or a notification, even when
// another engine was constructed later.
class CurrentScope {
 public:
  // Saving the previous value lets scopes nest: if engine A steps B inside its own frame, A is
  // current again when B's frame ends.
  explicit CurrentScope(Engine* engine) : saved_(steppingEngine) { steppingEngine = engine; }
  ~CurrentScope() { steppingEngine = saved_; }

 private:
  Engine* saved_;
};
}  // namespace

// The engine being stepped wins over the latest constructed one; null when no engine exists.
Engine* Engine::Current() {
  if (steppingEngine) return steppingEngine;
  auto& live = LiveEngines();
  return live.empty() ? nullptr : live.back();
}

// A null clock gives a simulated one. The parts receive a reference to an engine still under
// construction, which becomes visible to Current only once they all exist.
Engine::Engine(std::unique_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_unique<SimulatedClock>()),
      lifecycle_(std::make_unique<Lifecycle>(*this)),
      routines_(std::make_unique<RoutineScheduler>(*this)),
      invokes_(std::make_unique<InvokeScheduler>(*this)),
      scenes_(std::make_unique<SceneManager>(*this)) {
  LiveEngines().push_back(this);
}

Engine::~Engine() {
  {
    CurrentScope scope(this);
    posted_.clear();
    scenes_->UnloadAll();
    // Unloading can run hooks that post new calls, so the queue is emptied again here and once
    // more after the tasks; no posted call is left holding on to objects that are gone.
    posted_.clear();
    routines_->StopEverything();
    DestroySuspendedTasks();
    posted_.clear();
    // Members are destroyed in reverse order of declaration, which would drop the systems before
    // the scenes. Resetting by hand keeps the systems alive until the scenes are gone.
    scenes_.reset();
    systems_.clear();
  }
  std::erase(LiveEngines(), this);
}

void Engine::Step() {
  CurrentScope scope(this);
  inFrame_ = true;
  const double real = clock_->NextFrameSeconds();
  time_.unscaledDeltaTime = static_cast<float>(real);
  time_.realTime += real;
  // The cap applies before the scale: with a cap of 0.1 and a scale of 0.5, a 0.4 s frame adds
  // 0.05 s of game time, while realTime still gets the full 0.4.
  time_.deltaTime = static_cast<float>(std::min<double>(real, time_.maximumDeltaTime) * time_.timeScale);
  time_.gameTime += time_.deltaTime;
  ++time_.frameCount;

  ForEachSystem([](EngineSystem& s) { s.OnInputStage(); });
  lifecycle_->RunStarts();
  RunFixedSteps();
  lifecycle_->RunStarts();
  lifecycle_->RunUpdate();
  routines_->RunFrameStage();
  RunPosted();
  invokes_->RunStage();
  ForEachSystem([](EngineSystem& s) { s.OnTweenStage(); });
  lifecycle_->RunLateUpdate();
  ForEachSystem([](EngineSystem& s) { s.OnRenderStage(); });
  routines_->RunEndOfFrameStage();
  lifecycle_->FlushDestroys();
  scenes_->RunActivationStage();
  ForEachSystem([](EngineSystem& s) { s.OnFrameEnd(); });
  inFrame_ = false;
}

// Systems run in the order they were added; one added during a stage still gets that stage, after
// the others.
template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
  // By index: a stage may add a system (one added on first use), which grows the list.
  for (size_t i = 0; i < systems_.size(); ++i) fn(*systems_[i]);
}

// Game time is saved up and spent in whole steps. From an empty accumulator with 0.02 s steps, a
// 0.05 s frame runs two and carries 0.01 s over. The 1e-9 lets a sum that rounding left just short
// of a step still count as one. Time left when the step limit is reached also stays for the next
// frame.
void Engine::RunFixedSteps() {
  time_.fixedAccumulator += time_.deltaTime;
  // A long frame runs at most this many steps (game time is capped per frame anyway).
  for (int steps = 0; steps < 50 && time_.fixedAccumulator + 1e-9 >= time_.fixedDeltaTime; ++steps) {
    time_.fixedAccumulator -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    // Stays set for the hooks, the systems and the routines of this step alike.
    time_.inFixedStep = true;
    lifecycle_->RunFixedUpdate();
    ForEachSystem([this](EngineSystem& s) { s.OnFixedStep(time_.fixedDeltaTime); });
    routines_->RunFixedStage();
    time_.inFixedStep = false;
  }
}

void Engine::RunPosted() {
  // Calls posted while these run wait for the next frame.
  size_t count = posted_.size();
  // The empty test covers a call that drains the queue itself, for example by stepping the engine.
  for (size_t i = 0; i < count && !posted_.empty(); ++i) {
    // Taken off the queue before it runs, so a call that throws isn't run again.
    auto call = std::move(posted_.front());
    posted_.pop_front();
    try {
      call();
    } catch (...) {
      Log::Exception(DescribeException(std::current_exception()));
    }
  }
}

void Engine::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(double seconds) {
  // The 1e-9 keeps rounding from costing an extra frame when, say, 60 frames of 1/60 s add up to
  // slightly under 1.
  const double end = time_.realTime + seconds - 1e-9;
  while (time_.realTime < end) Step();
}

void Engine::Post(std::function<void()> call) { posted_.push_back(std::move(call)); }

// The returned pointer doesn't own the object. A parent that is no longer alive counts as none, so
// the new object becomes a root. The life cycle is told last, when parent and scene are already
// set.
GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  if (parent && parent->IsAlive()) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    parent->children_.push_back(std::move(object));
  } else {
    Scene& scene = scenes_->CreationTarget();
    raw->scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  lifecycle_->OnObjectCreated(*raw);
  return raw;
}

// An exception from the builder is logged and goes no further, so EndBuild still closes the build;
// objects created before the throw remain.
void Engine::Build(const std::function<void()>& builder) {
  lifecycle_->BeginBuild();
  try {
    builder();
  } catch (...) {
    Log::Exception(DescribeException(std::current_exception()));
  }
  lifecycle_->EndBuild();
}

GameObject* Engine::Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent) {
  GameObject* root = nullptr;
  Build([&] {
    root = CreateObject(objectTemplate.name, parent);
    if (objectTemplate.build) objectTemplate.build(*root);
  });
  return root;
}

// The position is set after the template's builder, so it overrides one set there, and before the
// build ends, so Awake already sees it.
GameObject* Engine::Instantiate(const ObjectTemplate& objectTemplate, Vector3 worldPosition, GameObject* parent) {
  GameObject* root = nullptr;
  Build([&] {
    root = CreateObject(objectTemplate.name, parent);
    if (objectTemplate.build) objectTemplate.build(*root);
    root->GetTransform().SetPosition(worldPosition);
  });
  return root;
}

void Engine::Destroy(GameObject* object) {
  if (IsAlive(object)) lifecycle_->Destroy(*object);
}

void Engine::Destroy(Component* component) {
  if (IsAlive(component)) lifecycle_->Destroy(*component);
}

// Unlike Destroy, this passes on a component that is no longer alive.
void Engine::DestroyImmediate(Component* component) {
  if (component) lifecycle_->DestroyImmediate(*component);
}

std::vector<std::unique_ptr<GameObject>>& Engine::ContainerOf(const GameObject& object) {
  return object.parent_ ? object.parent_->children_ : object.scene_->roots_;
}

const std::vector<std::unique_ptr<GameObject>>& Engine::SiblingsOf(const GameObject& object) const {
  return object.parent_ ? object.parent_->children_ : object.scene_->roots_;
}

// Each object stores its own scene pointer, so a move between scenes has to rewrite the whole
// subtree.
void Engine::SetSceneOfSubtree(GameObject& root, Scene* scene) {
  root.scene_ = scene;
  for (auto& child : root.children_) SetSceneOfSubtree(*child, scene);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
  if (!IsAlive(object)) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  Scene& persistent = scenes_->GetPersistentScene();
  if (root->scene_ == &persistent) return;
  auto& from = root->scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == root; });
  if (it == from.end()) return;
  // Only the owning pointer moves; the object keeps its address, so raw pointers to it stay valid.
  persistent.roots_.push_back(std::move(*it));
  from.erase(it);
  SetSceneOfSubtree(*root, &persistent);
}

void Engine::Reparent(GameObject& child, GameObject* newParent, bool worldPositionStays) {
  if (!child.IsAlive() || newParent == child.parent_) return;
  // Walks up from the new parent; meeting the child there would mean a cycle, with the subtree
  // owning itself.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == &child) {
      Log::Warning("Cannot make '" + child.GetName() + "' a child of itself or of its own descendant.");
      return;
    }
  lifecycle_->HierarchyChanged();
  Transform& t = child.GetTransform();
  // World values are read before relinking, because afterwards they would be worked out against
  // the new parent.
  const Vector3 position = t.GetPosition();
  const Vector3 euler = t.GetEulerAngles();
  const Vector3 lossy = t.GetLossyScale();

  auto& from = ContainerOf(child);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &child; });
  std::unique_ptr<GameObject> owned = std::move(*it);
  from.erase(it);
  if (newParent) {
    child.parent_ = newParent;
    SetSceneOfSubtree(child, newParent->scene_);
    newParent->children_.push_back(std::move(owned));
  } else {
    // An object that becomes a root stays in its own scene; the active scene is used only if it
    // has none.
    Scene* scene = child.scene_ ? child.scene_ : &scenes_->GetActiveScene();
    child.parent_ = nullptr;
    scene->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    t.SetPosition(position);
    t.SetEulerAngles(euler);
    Vector3 parentScale = newParent ? newParent->GetTransform().GetLossyScale() : Vector3::One();
    auto divide = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. On an axis where
    // the parent scale is practically 0, the world value is kept rather than divided.
    t.SetLocalScale({divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y), divide(lossy.z, parentScale.z)});
  }
  // The new parent may differ in active state, which changes whether this subtree is active in the
  // hierarchy.
  lifecycle_->RefreshTree(child);
}

void Engine::SetSiblingIndex(GameObject& object, int index) {
  auto& list = ContainerOf(object);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  // The range is taken after removal: in a list of three, two remain, so index 2 or anything
  // higher puts the object last.
  size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

// Skipping an object skips its descendants too, but the walk goes on with its siblings. The lists
// are walked in place, so a visitor must not add, remove or move objects.
void Engine::VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& o) {
    if (!o.IsAlive() || (!includeInactive && !o.ActiveSelf())) return true;
    if (!visit(o)) return false;
    for (auto& child : o.children_)
      if (!walk(*child)) return false;
    return true;
  };
  for (Scene* scene : {&scenes_->GetActiveScene(), &scenes_->GetPersistentScene()})
    for (auto& root : scene->roots_)
      if (!walk(*root)) return;
}

namespace {
// "/Canvas/Panel/Button" splits into the root name "Canvas" and the rest "Panel/Button". If a root
// has the right name but lacks the rest, the search continues with the next root of that name.
GameObject* FindPath(const Engine& engine, std::string_view path, bool includeInactive) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  GameObject* found = nullptr;
  engine.VisitObjects(includeInactive, [&](GameObject& o) {
    if (o.GetParent() || o.GetName() != first) return true;  // roots only
    Transform* t = rest.empty() ? &o.GetTransform() : o.GetTransform().Find(rest);
    if (t && (includeInactive || t->GetGameObject().ActiveInHierarchy())) found = &t->GetGameObject();
    return found == nullptr;
  });
  return found;
}
}  // namespace

// A slash anywhere selects the path search; a plain name matches at any depth, the first in walk
// order winning.
GameObject* Engine::FindByName(std::string_view nameOrPath, bool includeInactive) const {
  if (nameOrPath.find('/') != std::string_view::npos) return FindPath(*this, nameOrPath, includeInactive);
  GameObject* found = nullptr;
  VisitObjects(includeInactive, [&](GameObject& o) {
    if (o.GetName() == nameOrPath) found = &o;
    return found == nullptr;
  });
  return found;
}

GameObject* Engine::Find(std::string_view nameOrPath) const { return FindByName(nameOrPath, false); }

GameObject* Engine::FindIncludingInactive(std::string_view nameOrPath) const { return FindByName(nameOrPath, true); }

GameObject* Engine::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  VisitObjects(false, [&](GameObject& o) {
    if (o.CompareTag(tag)) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  VisitObjects(false, [&](GameObject& o) {
    if (o.CompareTag(tag)) out.push_back(&o);
    return true;
  });
  return out;
}

void Engine::SendApplicationFocus(bool hasFocus) {
  CurrentScope scope(this);
  // Stored before the broadcast, so a hook that asks HasFocus gets the new state.
  hasFocus_ = hasFocus;
  lifecycle_->BroadcastFocus(hasFocus);
}

void Engine::SendApplicationPause(bool paused) {
  CurrentScope scope(this);
  lifecycle_->BroadcastPause(paused);
}

void Engine::SendApplicationQuit() {
  CurrentScope scope(this);
  lifecycle_->BroadcastQuit();
}

// Moving the pointers out leaves null entries in the old list, hence the clear after the loop.
void Engine::AdoptRoots(Scene& from, Scene& to) {
  for (auto& root : from.roots_) {
    SetSceneOfSubtree(*root, &to);
    to.roots_.push_back(std::move(root));
  }
  from.roots_.clear();
}

void Engine::ReleaseObject(GameObject& object) {
  auto& list = ContainerOf(object);
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list.end()) return;
  // Unlinked before it is destroyed, so code run by the destructors finds a list without this
  // object. Its children are owned by it and go with it.
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  owned.reset();
}

}  // namespace tuvari
