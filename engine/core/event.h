#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace tuvari {

// A multicast event. Handlers run in the order they were added; raising works
// on a snapshot, so a handler added or removed during a raise takes effect
// from the next raise (a handler may remove itself). Handlers bound to an
// engine object are skipped once that object is destroyed.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using HandlerId = std::uint64_t;

  // An anonymous handler, removed by the returned id. With an owner, the
  // handler is skipped once the owner is destroyed.
  HandlerId Add(Handler handler, const Object* owner = nullptr) {
    Entry entry;
    entry.id = NextId();
    entry.handler = std::move(handler);
    if (owner) entry.life = owner->Life();
    Append(std::move(entry));
    return entries_->back().id;
  }

  // A member function handler; its identity is (target, method), so the same
  // pair removes it again.
  template <class C>
  HandlerId Add(C* target, void (C::*method)(Args...)) {
    Entry entry;
    entry.id = NextId();
    entry.target = target;
    entry.method = KeyOf(method);
    entry.handler = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    if constexpr (std::is_base_of_v<Object, C>) entry.life = static_cast<const Object*>(target)->Life();
    Append(std::move(entry));
    return entries_->back().id;
  }

  // Removes the most recently added matching handler; false when none matched.
  template <class C>
  bool Remove(C* target, void (C::*method)(Args...)) {
    auto key = KeyOf(method);
    return RemoveLast([&](const Entry& e) { return e.target == target && e.method == key; });
  }
  bool Remove(HandlerId id) {
    return RemoveLast([id](const Entry& e) { return e.id == id; });
  }

  void Raise(Args... args) const {
    auto snapshot = entries_;  // keeps this list alive while handlers change the event
    if (!snapshot) return;
    for (const Entry& entry : *snapshot) {
      if (entry.life && !entry.life->object) continue;
      entry.handler(args...);
    }
  }

  void Clear() { entries_.reset(); }
  bool IsEmpty() const { return !entries_ || entries_->empty(); }
  size_t Count() const { return entries_ ? entries_->size() : 0; }
  explicit operator bool() const { return !IsEmpty(); }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Entry {
    HandlerId id = 0;
    Handler handler;
    const void* target = nullptr;
    MethodKey method{};
    std::shared_ptr<detail::Liveness> life;
  };

  template <class M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey));
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }
  static HandlerId NextId() {
    static HandlerId next = 0;
    return ++next;
  }
  void Append(Entry entry) {
    auto next = entries_ ? std::make_shared<std::vector<Entry>>(*entries_) : std::make_shared<std::vector<Entry>>();
    next->push_back(std::move(entry));
    entries_ = std::move(next);
  }
  template <class Pred>
  bool RemoveLast(Pred matches) {
    if (!entries_) return false;
    for (size_t i = entries_->size(); i-- > 0;) {
      if (!matches((*entries_)[i])) continue;
      auto next = std::make_shared<std::vector<Entry>>(*entries_);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      entries_ = std::move(next);
      return true;
    }
    return false;
  }

  std::shared_ptr<std::vector<Entry>> entries_;
};

}  // namespace tuvari
