#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace tuvari {

class Engine;
class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

// Base of all behaviour. The engine calls the hooks below in the order written
// down in lifecycle.h; override the ones you need. Components are owned by
// their game object; refer to other components through Handle<T>.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  Engine& GetEngine() const;
  const std::string& GetName() const;

  // The component's own switch; Update runs only when this and the object are on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Starts a frame-stepped routine hosted by this component; it runs at once up
  // to its first wait. It ends when finished, stopped, or when this component's
  // object is deactivated or the component destroyed. Returns an empty handle
  // (and logs) when the object is inactive.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& coroutine);
  void StopAllCoroutines();

  // Named delayed calls on game time; cancelled when this component is destroyed.
  void Invoke(std::string name, float delaySeconds, std::function<void()> call);
  void InvokeRepeating(std::string name, float delaySeconds, float rateSeconds, std::function<void()> call);
  void CancelInvoke(std::string_view name);
  void CancelInvoke();
  bool IsInvoking(std::string_view name) const;
  bool IsInvoking() const;

  // Life-cycle state, for the engine and for tests.
  bool HasAwoken() const { return awoken_; }
  bool HasStarted() const { return started_; }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The defaults mark the component as one without the hook: the frame's
  // stages skip it from then on (an override that calls them up would be skipped too).
  virtual void Update() { idleStages_ |= kNoUpdate; }
  virtual void LateUpdate() { idleStages_ |= kNoLateUpdate; }
  virtual void FixedUpdate() { idleStages_ |= kNoFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class ComponentHooks;

  static constexpr unsigned char kNoUpdate = 1;
  static constexpr unsigned char kNoLateUpdate = 2;
  static constexpr unsigned char kNoFixedUpdate = 4;

  GameObject* gameObject_ = nullptr;
  uint64_t creationIndex_ = 0;      // order of attachment: the order of the frame stages
  unsigned char idleStages_ = 0;    // the frame stages whose hook this component lacks
  unsigned char stageMember_ = 0;   // the frame stages whose list holds this component
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableHookCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool inBuild_ = false;      // added during a build; wakes at its end
  bool removed_ = false;      // destroyed on its own (not with its object): no longer found
  bool pendingFree_ = false;  // memory released at this frame's flush
};

}  // namespace tuvari

// Components are always used with their objects; the template bodies live there.
#include "engine/core/game_object.h"
