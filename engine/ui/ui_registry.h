#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"

namespace tuvari {

// Engine-internal list of the enabled components of one kind on active
// objects (canvases, canvas groups, layout controllers), so that per-frame
// passes need not walk every object. Members join in OnEnable and leave in
// OnDisable; destroyed ones drop out by themselves.
template <class T>
class UiRegistry {
 public:
  static void Add(T& item) {
    Remove(item);
    Items().emplace_back(&item);
  }
  static void Remove(T& item) {
    std::erase_if(Items(), [&](const Handle<T>& h) { return !h || h.Get() == &item; });
  }
  // The live members of the engine, in joining order.
  static std::vector<T*> Of(const Engine& engine) {
    std::vector<T*> out;
    for (const Handle<T>& h : Items())
      if (T* item = h.Get(); item && &item->GetEngine() == &engine) out.push_back(item);
    return out;
  }
  static bool Empty() { return Items().empty(); }
  // Visits every live member of every engine; stop by returning false.
  template <class Fn>
  static void ForEach(Fn&& visit) {
    for (const Handle<T>& h : Items())
      if (T* item = h.Get())
        if (!visit(*item)) return;
  }

 private:
  static std::vector<Handle<T>>& Items() {
    static std::vector<Handle<T>> items;
    return items;
  }
};

}  // namespace tuvari
