#pragma once
#include <memory>
#include <string>

namespace tuvari {

class Object;

namespace detail {
// Shared by an object and every handle to it; cleared the moment the object is
// destroyed (marked), so handles test empty at once even though the memory
// lives until the end of the frame.
struct Liveness {
  Object* object = nullptr;
};
}  // namespace detail

// Base of everything a scene owns (objects and components).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once the object has been destroyed (even before the end-of-frame flush).
  bool IsAlive() const { return life_->object != nullptr; }
  const std::shared_ptr<detail::Liveness>& Life() const { return life_; }

 protected:
  void MarkDead() { life_->object = nullptr; }

 private:
  std::shared_ptr<detail::Liveness> life_;
};

// True when the pointer is set and its target has not been destroyed.
inline bool IsAlive(const Object* object) { return object != nullptr && object->IsAlive(); }

}  // namespace tuvari
