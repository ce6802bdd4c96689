#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tuvari {

class Engine;
class GameObject;
class Component;

// The component life cycle, written down once.
//
//  Awake      once per component, when its object is first active in the
//             hierarchy. Objects made by a build (a scene load or an
//             instantiated template) wake when the whole build is done, in
//             hierarchy order, each component's Awake followed by its OnEnable
//             before the next component's. An object created inactive wakes
//             when it is first activated. Runs even if the component is disabled.
//  OnEnable   synchronously inside the call that makes the component both
//             enabled and active in the hierarchy (SetActive, SetEnabled,
//             AddComponent, the end of a build).
//  Start      once, before the component's first Update, at the next start
//             point of the frame (before the fixed steps and before Update), so
//             after every Awake and OnEnable of the objects built with it.
//  Update, LateUpdate, FixedUpdate
//             each frame (fixed step) while started, enabled and active, in
//             creation order.
//  OnDisable  synchronously inside the call that turns the component or its
//             object off, and before OnDestroy when destroyed while enabled.
//             Deactivating an object also stops the routines it hosts.
//  OnDestroy  at the end of the frame for Destroy (the object and its handles
//             test empty at once; it still counts as a child until then), or at
//             once for DestroyImmediate of a component. Only for woken components.
//
// Changes made from inside a hook are safe: state is re-evaluated after each
// call, destroys are queued, and iteration runs over snapshots.
class Lifecycle {
 public:
  explicit Lifecycle(Engine& engine);

  void BeginBuild();
  void EndBuild();
  bool IsBuilding() const { return buildDepth_ > 0; }

  void OnObjectCreated(GameObject& object);
  void OnComponentAttached(Component& component);
  // Re-evaluates wake, enable and disable for the subtree after an activation change.
  void RefreshTree(GameObject& root);
  void RefreshComponent(Component& component);

  void RunStarts();
  void RunUpdate();
  void RunLateUpdate();
  void RunFixedUpdate();
  void BroadcastFocus(bool hasFocus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();

  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(Component& component);
  // The deferred-destroy stage: hooks first, then the memory is released.
  void FlushDestroys();
  bool HasPendingDestroys() const { return !objectQueue_.empty() || !componentQueue_.empty(); }

  size_t ComponentCount() const { return registry_.size(); }
  // Counts changes of which objects and components exist and of who is whose
  // parent, so lookups up the hierarchy can be kept until it changes again.
  uint64_t HierarchyVersion() const { return hierarchyVersion_; }
  void HierarchyChanged() { ++hierarchyVersion_; }

 private:
  // The components of one frame stage, in creation order: every running one
  // that may have the hook. A component joins when it starts and each time it
  // is enabled again; ones found stopped or without the hook (Component's
  // `idleStages_`) drop out after a pass.
  struct Stage {
    unsigned char flag;  // the component's idleStages_ bit for this stage's hook
    std::vector<Component*> members;
  };
  // A member that does not run in the stage: stopped, gone or without the hook.
  static bool SitsOut(const Component& component, const Stage& stage);
  // Calls the hook of every running component that has it, in creation order.
  void RunStage(Stage& stage, void (Component::*hook)());
  // The first member created after the given creation index.
  static std::vector<Component*>::iterator After(std::vector<Component*>& members, uint64_t creationIndex);
  // A component that now runs joins the stages it may take part in.
  void JoinStages(Component& component);
  template <class Fn>
  void ForEachEnabled(Fn&& fn);
  void CallSafely(Component& component, void (Component::*hook)());
  void RunDisableAndDestroyHooks(GameObject& root);
  void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
  void ReleaseObject(GameObject& object);
  void ReleaseComponentMemory();
  void Unregister(const std::vector<Component*>& components);

  Engine& engine_;
  int buildDepth_ = 0;
  uint64_t hierarchyVersion_ = 0;
  uint64_t nextCreationIndex_ = 0;
  std::vector<GameObject*> builtObjects_;
  std::vector<Component*> builtComponents_;  // added to objects that existed before the build
  std::vector<Component*> registry_;  // every live component, creation order
  std::array<Stage, 3> stages_;  // Update, LateUpdate, FixedUpdate
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> objectQueue_;
  std::vector<Component*> componentQueue_;
  std::vector<std::unique_ptr<Component>> graveyard_;  // detached components freed at the flush
};

}  // namespace tuvari
