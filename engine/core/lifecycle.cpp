/*
 * Drives component hooks from wake to destruction, with flags on each component recording which
 * hooks have run. RefreshComponent compares the state a component should have with those flags and
 * runs the difference; activation, attachment and the end of a build lead to it. RunStarts moves
 * enabled components from the start queue into the sorted stage lists that RunStage walks. Destroy
 * marks its target dead and queues it, and FlushDestroys later runs the hooks and releases the
 * memory. The lists hold raw pointers, so these are purged before the components are freed.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/log.h"

namespace tuvari {

Lifecycle::Lifecycle(Engine& engine)
    : engine_(engine),
      stages_{Stage{Component::kNoUpdate, {}}, Stage{Component::kNoLateUpdate, {}},
              Stage{Component::kNoFixedUpdate, {}}} {}

void Lifecycle::CallSafely(Component& component, void (Component::*hook)()) {
  try {
    (component.*hook)();
  } catch (...) {
    Log::Exception(DescribeException(std::current_exception()));
  }
}

void Lifecycle::BeginBuild() { ++buildDepth_; }

void Lifecycle::EndBuild() {
  if (--buildDepth_ > 0) return;
  // The lists are taken and emptied before any hook runs, because a hook may start a build of its
  // own.
  std::vector<GameObject*> built = std::move(builtObjects_);
  builtObjects_.clear();
  std::vector<Component*> loose = std::move(builtComponents_);
  builtComponents_.clear();
  // Cleared for the whole batch first, since RefreshTree and RefreshComponent return early on a
  // marked object.
  for (GameObject* o : built) o->inBuild_ = false;
  for (Component* c : loose) c->inBuild_ = false;
  // Wake from each build root down, so a parent's components wake before its children's.
  std::vector<GameObject*> roots;
  for (GameObject* o : built) {
    // With A the parent of B and both built, only A becomes a root; RefreshTree reaches B from A.
    bool parentBuilt = o->parent_ && std::find(built.begin(), built.end(), o->parent_) != built.end();
    if (!parentBuilt) roots.push_back(o);
  }
  for (GameObject* root : roots)
    if (root->IsAlive()) RefreshTree(*root);
  for (Component* c : loose)
    if (c->IsAlive()) RefreshComponent(*c);
}

void Lifecycle::OnObjectCreated(GameObject& object) {
  if (buildDepth_ > 0) {
    object.inBuild_ = true;
    builtObjects_.push_back(&object);
  }
}

void Lifecycle::OnComponentAttached(Component& component) {
  HierarchyChanged();
  component.creationIndex_ = nextCreationIndex_++;
  registry_.push_back(&component);
  // A component on an object of the build is already held back by that object's flag; only one
  // added to an older object needs its own.
  if (buildDepth_ > 0 && !component.gameObject_->inBuild_) {
    component.inBuild_ = true;
    builtComponents_.push_back(&component);
  }
  RefreshComponent(component);
}

void Lifecycle::RefreshComponent(Component& c) {
  GameObject& object = *c.gameObject_;
  if (object.inBuild_ || c.inBuild_ || !c.IsAlive()) return;
  if (!c.awoken_ && object.ActiveInHierarchy()) {
    // The flags are set before their hooks, here and below, so a hook that leads back into this
    // method is not run again.
    c.awoken_ = true;
    CallSafely(c, &Component::Awake);
  }
  // Awake may have changed anything; decide again.
  bool shouldRun = c.IsAlive() && c.enabled_ && c.awoken_ && object.ActiveInHierarchy();
  if (shouldRun && !c.enableHookCalled_) {
    c.enableHookCalled_ = true;
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
    if (c.started_) JoinStages(c);
    CallSafely(c, &Component::OnEnable);
  } else if (!shouldRun && c.enableHookCalled_) {
    c.enableHookCalled_ = false;
    CallSafely(c, &Component::OnDisable);
  }
}

void Lifecycle::RefreshTree(GameObject& root) {
  if (root.inBuild_) return;
  // Hooks may add or detach components and children, so the walk runs over copies.
  std::vector<Component*> components;
  for (auto& c : root.components_)
    if (GameObject::Usable(*c)) components.push_back(c.get());
  for (Component* c : components) {
    RefreshComponent(*c);
    // Disabling just the component keeps its routines; they stop when the object is inactive in
    // the hierarchy.
    if (!root.ActiveInHierarchy()) engine_.Routines().StopAll(c);
  }
  std::vector<GameObject*> children;
  for (auto& child : root.children_) children.push_back(child.get());
  for (GameObject* child : children)
    if (child->IsAlive()) RefreshTree(*child);
}

void Lifecycle::RunStarts() {
  // Starts may enable further components; run until none is waiting.
  for (int round = 0; round < 16 && !startQueue_.empty(); ++round) {
    // Components enabled by a Start land in the emptied queue for the next round; after 16 rounds
    // the rest wait for the next call.
    std::vector<Component*> queue = std::move(startQueue_);
    startQueue_.clear();
    for (Component* c : queue) {
      c->startQueued_ = false;
      // A component disabled while waiting leaves the queue unstarted; enabling it again queues it
      // anew, as startQueued_ is already cleared.
      if (!c->IsAlive() || c->started_ || !c->enableHookCalled_) continue;
      c->started_ = true;
      JoinStages(*c);
      CallSafely(*c, &Component::Start);
    }
  }
}

std::vector<Component*>::iterator Lifecycle::After(std::vector<Component*>& members, uint64_t creationIndex) {
  // Relies on ascending creation indices: in 3, 7, 9 the index 7 gives the position of 9, and 5
  // gives that of 7.
  return std::upper_bound(members.begin(), members.end(), creationIndex,
                          [](uint64_t index, const Component* m) { return index < m->creationIndex_; });
}

void Lifecycle::JoinStages(Component& c) {
  for (Stage& stage : stages_) {
    // The member bit prevents a second entry: a disabled component stays listed until a sweep and
    // may be enabled again before that.
    if ((c.idleStages_ | c.stageMember_) & stage.flag) continue;
    stage.members.insert(After(stage.members, c.creationIndex_), &c);
    c.stageMember_ |= stage.flag;
  }
}

bool Lifecycle::SitsOut(const Component& c, const Stage& stage) {
  return (c.idleStages_ & stage.flag) || !c.IsAlive() || !c.started_ || !c.enableHookCalled_;
}

void Lifecycle::RunStage(Stage& stage, void (Component::*hook)()) {
  // In creation order, each member once: a component that joins during the pass
  // is reached when it comes after the one being run, as in the full list.
  size_t stale = 0;
  for (size_t i = 0; i < stage.members.size();) {
    Component* c = stage.members[i];
    if (SitsOut(*c, stage)) {
      // The sweep below needs more than 16 idle members that also exceed a quarter of the list: of
      // 100 members, 26 trigger it and 25 do not.
      ++stale;
      ++i;
      continue;
    }
    const size_t count = stage.members.size();
    const uint64_t at = c->creationIndex_;
    CallSafely(*c, hook);
    if (stage.members.size() == count) {
      ++i;
      continue;
    }
    // A changed count may have shifted the positions, so the next one is found by creation index.
    // With 2, 5, 8 listed and 5 running, a joining 6 runs next, while a joining 3 waits for the
    // next pass and 8 follows.
    i = static_cast<size_t>(After(stage.members, at) - stage.members.begin());
  }
  // Members that stopped or lack the hook leave; a stopped one joins again when it runs again.
  if (stale > 16 && stale * 4 > stage.members.size())
    std::erase_if(stage.members, [&stage](Component* c) {
      const bool leaves = SitsOut(*c, stage);
      // With the bit left set, JoinStages would skip this component when it is enabled again.
      if (leaves) c->stageMember_ &= static_cast<unsigned char>(~stage.flag);
      return leaves;
    });
}

void Lifecycle::RunUpdate() { RunStage(stages_[0], &Component::Update); }
void Lifecycle::RunLateUpdate() { RunStage(stages_[1], &Component::LateUpdate); }
void Lifecycle::RunFixedUpdate() { RunStage(stages_[2], &Component::FixedUpdate); }

template <class Fn>
void Lifecycle::ForEachEnabled(Fn&& fn) {
  // The count is fixed first, so components attached by a hook miss this broadcast.
  const size_t count = registry_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = registry_[i];
    if (!c->IsAlive() || !c->enableHookCalled_) continue;
    try {
      fn(*c);
    } catch (...) {
      Log::Exception(DescribeException(std::current_exception()));
    }
  }
}

void Lifecycle::BroadcastFocus(bool hasFocus) {
  ForEachEnabled([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Lifecycle::BroadcastPause(bool paused) {
  ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Lifecycle::BroadcastQuit() {
  const size_t count = registry_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = registry_[i];
    // Having woken is enough here, so disabled components are told of the quit too.
    if (c->IsAlive() && c->awoken_) CallSafely(*c, &Component::OnApplicationQuit);
  }
}

void Lifecycle::Destroy(GameObject& object) {
  if (!object.IsAlive()) return;
  HierarchyChanged();
  // Handles test empty from here on, while the hooks and the release wait for the flush.
  object.MarkSubtreeDead();
  object.pendingDestroy_ = true;
  objectQueue_.push_back(&object);
}

void Lifecycle::Destroy(Component& component) {
  if (!component.IsAlive()) return;
  HierarchyChanged();
  component.MarkDead();
  // Hides the component from GetComponent while it still sits in its object's list.
  component.removed_ = true;
  componentQueue_.push_back(&component);
}

void Lifecycle::DestroyImmediate(Component& c) {
  if (!c.IsAlive() && c.removed_) return;
  HierarchyChanged();
  c.removed_ = true;
  if (c.enableHookCalled_) {
    c.enableHookCalled_ = false;
    CallSafely(c, &Component::OnDisable);
  }
  if (c.awoken_) CallSafely(c, &Component::OnDestroy);
  // Marked dead only after the hooks, so handles to a component that was alive still resolve
  // inside them, unlike with the queued Destroy.
  c.MarkDead();
  engine_.Routines().StopAll(&c);
  engine_.Invokes().CancelAll(c);
  // Detach now; free at the flush so pointers held by a running stage stay valid.
  auto& list = c.gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    c.pendingFree_ = true;
    graveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

void Lifecycle::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (auto& child : root.children_) CollectSubtree(*child, out);
}

void Lifecycle::RunDisableAndDestroyHooks(GameObject& root) {
  std::vector<GameObject*> objects;
  CollectSubtree(root, objects);
  std::vector<Component*> components;
  for (GameObject* o : objects)
    for (auto& c : o->components_)
      if (!c->pendingFree_) components.push_back(c.get());
  // Two passes, so the OnDisable calls of the collected subtree come before its first OnDestroy.
  for (Component* c : components) {
    if (!c->enableHookCalled_) continue;
    c->enableHookCalled_ = false;
    CallSafely(*c, &Component::OnDisable);
  }
  for (Component* c : components) {
    engine_.Routines().StopAll(c);
    engine_.Invokes().CancelAll(*c);
    if (c->awoken_) CallSafely(*c, &Component::OnDestroy);
    c->pendingFree_ = true;
  }
}

void Lifecycle::FlushDestroys() {
  // Hooks may destroy more; repeat until the queues stay empty.
  for (int round = 0; round < 64 && HasPendingDestroys(); ++round) {
    std::vector<Component*> components = std::move(componentQueue_);
    componentQueue_.clear();
    for (Component* c : components) {
      if (c->pendingFree_) continue;
      if (c->enableHookCalled_) {
        c->enableHookCalled_ = false;
        CallSafely(*c, &Component::OnDisable);
      }
      engine_.Routines().StopAll(c);
      engine_.Invokes().CancelAll(*c);
      if (c->awoken_) CallSafely(*c, &Component::OnDestroy);
      c->pendingFree_ = true;
      auto& list = c->gameObject_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
      if (it != list.end()) {
        graveyard_.push_back(std::move(*it));
        list.erase(it);
      }
    }

    std::vector<GameObject*> objects = std::move(objectQueue_);
    objectQueue_.clear();
    // An object whose ancestor is also queued goes with that ancestor.
    std::vector<GameObject*> tops;
    for (GameObject* o : objects) {
      bool ancestorQueued = false;
      // If a parent and its child are both queued, the child is dropped here, or it would be
      // released twice.
      for (GameObject* p = o->parent_; p; p = p->parent_) ancestorQueued |= p->pendingDestroy_;
      if (!ancestorQueued) tops.push_back(o);
    }
    // Hooks run for the whole batch before any of it is released, so they can still reach the
    // other objects in it.
    for (GameObject* o : tops) RunDisableAndDestroyHooks(*o);
    for (GameObject* o : tops) ReleaseObject(*o);
  }
  ReleaseComponentMemory();
}

void Lifecycle::Unregister(const std::vector<Component*>& components) {
  if (components.empty()) return;
  // The pendingFree_ flag, not the given list, selects what leaves, so callers must set it
  // beforehand.
  std::erase_if(registry_, [](Component* c) { return c->pendingFree_; });
  for (Stage& stage : stages_) std::erase_if(stage.members, [](Component* c) { return c->pendingFree_; });
  std::erase_if(startQueue_, [](Component* c) { return c->pendingFree_; });
}

void Lifecycle::ReleaseObject(GameObject& object) {
  std::vector<GameObject*> objects;
  CollectSubtree(object, objects);
  std::vector<Component*> components;
  for (GameObject* o : objects)
    for (auto& c : o->components_) {
      // Set again to include components that hooks attached after the hook pass took its list.
      c->pendingFree_ = true;
      components.push_back(c.get());
    }
  Unregister(components);
  engine_.ReleaseObject(object);
}

void Lifecycle::ReleaseComponentMemory() {
  if (graveyard_.empty()) return;
  std::vector<Component*> freed;
  for (auto& c : graveyard_) freed.push_back(c.get());
  Unregister(freed);
  graveyard_.clear();
}

}  // namespace tuvari
