#pragma once
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace tuvari {

// A weak reference to an engine object (game object or component). It tests
// empty as soon as its target is destroyed; it never keeps the target alive.
// Use it for every reference that outlives one call.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: lets `handle = nullptr` read naturally
  Handle(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : ptr_(other.Get()), life_(other.Get() ? other.Get()->Life() : nullptr) {}  // NOLINT

  T* Get() const { return life_ && life_->object ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "dereferenced an empty handle");
    return p;
  }
  T& operator*() const { return *operator->(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Two handles are equal when they resolve to the same live target; all empty
  // handles are equal (a destroyed target equals nothing but empty).
  template <class U>
  bool operator==(const Handle<U>& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<detail::Liveness> life_;
};

// Downcast of a handle; empty when the target is not a U.
template <class U, class T>
Handle<U> HandleCast(const Handle<T>& handle) {
  return Handle<U>(dynamic_cast<U*>(handle.Get()));
}

}  // namespace tuvari
