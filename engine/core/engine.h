#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/invoke_scheduler.h"
#include "engine/core/lifecycle.h"
#include "engine/core/object_template.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/core/vector3.h"

namespace tuvari {

// The engine: scenes of objects with components, the clocks, the schedulers
// and the systems, stepped one frame at a time. One engine is current at a
// time (the latest constructed); the static facades (Time, ...) read it.
//
// One frame, in this order (Step):
//   1. input                 systems' input stage
//   2. starts                pending Start calls
//   3. fixed steps           per 0.02 s of game time: FixedUpdate, systems'
//                            fixed step (physics step, then contacts), fixed-step waits
//   4. starts                (components enabled by the fixed steps)
//   5. update                Update
//   6. routines              routine waits that are due; task continuations
//   7. delayed calls         named Invoke calls on game time
//   8. tweens                systems' tween stage (tweens, tween delayed calls)
//   9. late update           LateUpdate
//  10. render                systems' render stage
//  11. end-of-frame routines
//  12. deferred destroys     disable and destroy hooks, memory released
//  13. scene activation      pending scene loads
class Engine {
 public:
  explicit Engine(std::unique_ptr<Clock> clock = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // Frames.
  void Step();
  void StepFrames(int frames);
  // Steps until this much more real (clock) time has passed.
  void StepSeconds(double seconds);
  TimeState& GetTime() { return time_; }
  const TimeState& GetTime() const { return time_; }
  Clock& GetClock() { return *clock_; }
  // True while Step runs a frame.
  bool IsInFrame() const { return inFrame_; }
  const ScreenState& GetScreen() const { return screen_; }
  void SetScreenSize(int width, int height) {
    screen_.width = width;
    screen_.height = height;
  }

  // Objects. New roots go into the scene being built, else the active scene.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  GameObject* Instantiate(const ObjectTemplate& objectTemplate, GameObject* parent = nullptr);
  GameObject* Instantiate(const ObjectTemplate& objectTemplate, Vector3 worldPosition, GameObject* parent = nullptr);
  // Runs a builder as one build: everything it creates wakes when it returns.
  void Build(const std::function<void()>& builder);
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DestroyImmediate(Component* component);
  // Moves the object's root into the persistent scene.
  void DontDestroyOnLoad(GameObject* object);
  void Reparent(GameObject& child, GameObject* newParent, bool worldPositionStays);
  const std::vector<std::unique_ptr<GameObject>>& SiblingsOf(const GameObject& object) const;
  void SetSiblingIndex(GameObject& object, int index);

  // Lookups over the active and the persistent scene.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    VisitObjects(includeInactive, [&](GameObject& o) {
      if (!found) found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitObjects(includeInactive, [&](GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // By name, or a path of names from a root ("Canvas/Panel/Button"); active objects only.
  GameObject* Find(std::string_view nameOrPath) const;
  // Like Find, inactive objects included.
  GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // Visits every live object (pre-order, active scene first); stop by returning false.
  void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

  SceneManager& Scenes() { return *scenes_; }
  Lifecycle& GetLifecycle() { return *lifecycle_; }
  // A new mark for a computed world matrix (Transform), never the same twice.
  uint64_t NextTransformStamp() { return ++transformStamp_; }
  RoutineScheduler& Routines() { return *routines_; }
  InvokeScheduler& Invokes() { return *invokes_; }
  // An engine-level routine (no host component).
  Coroutine StartRoutine(Routine routine) { return routines_->Start(nullptr, std::move(routine)); }
  // Runs on the main thread at the next routines stage.
  void Post(std::function<void()> call);

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // Application notifications, delivered to every running component.
  void SendApplicationFocus(bool hasFocus);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  bool HasFocus() const { return hasFocus_; }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Internal: used by the scene manager and the life cycle.
  void AdoptRoots(Scene& from, Scene& to);
  void ReleaseObject(GameObject& object);

 private:
  void RunFixedSteps();
  GameObject* FindByName(std::string_view nameOrPath, bool includeInactive) const;
  void RunPosted();
  template <class Fn>
  void ForEachSystem(Fn&& fn);
  std::vector<std::unique_ptr<GameObject>>& ContainerOf(const GameObject& object);
  static void SetSceneOfSubtree(GameObject& root, Scene* scene);

  uint64_t transformStamp_ = 0;
  std::unique_ptr<Clock> clock_;
  TimeState time_;
  ScreenState screen_;
  std::unique_ptr<Lifecycle> lifecycle_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::deque<std::function<void()>> posted_;
  bool inFrame_ = false;
  bool hasFocus_ = false;
  bool quitRequested_ = false;
};

}  // namespace tuvari
