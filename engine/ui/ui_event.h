#pragma once
#include <functional>
#include <utility>

#include "engine/core/event.h"

namespace tuvari {

// The listener list of an interface control (a click, a value change).
// Listeners run in the order they were added, on a snapshot, so a listener may
// add or remove listeners (itself included) while it runs. Listeners bound to
// an engine object are skipped once that object is destroyed.
//
// Lasting listeners belong to the control's own parts (its click sound, its
// tap guard): they run after the others, and RemoveAllListeners, with which a
// screen binds the control anew, leaves them in place.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = typename Event<Args...>::HandlerId;

  // With an owner, the listener is skipped once the owner is destroyed.
  ListenerId AddListener(Listener listener, const Object* owner = nullptr) {
    return event_.Add(std::move(listener), owner);
  }
  template <class C>
  ListenerId AddListener(C* target, void (C::*method)(Args...)) {
    return event_.Add(target, method);
  }
  template <class C>
  ListenerId AddLastingListener(C* target, void (C::*method)(Args...)) {
    return lasting_.Add(target, method);
  }
  bool RemoveListener(ListenerId id) { return event_.Remove(id) || lasting_.Remove(id); }
  template <class C>
  bool RemoveListener(C* target, void (C::*method)(Args...)) {
    return event_.Remove(target, method) || lasting_.Remove(target, method);
  }
  // Every listener but the lasting ones.
  void RemoveAllListeners() { event_.Clear(); }
  // Runs every listener, as a click or a value change from code does.
  void Invoke(Args... args) const {
    event_.Raise(args...);
    lasting_.Raise(args...);
  }
  size_t ListenerCount() const { return event_.Count() + lasting_.Count(); }

 private:
  Event<Args...> event_;
  Event<Args...> lasting_;
};

}  // namespace tuvari
