#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/type_name.h"
#include "engine/platform/log.h"

namespace tuvari {

// Base of the game's scene-wide services. A waking T registers itself; when
// nothing is registered (or the registered one was destroyed) `Instance`
// searches the loaded scenes, inactive and kept-across-loads objects included,
// and caches what it finds. A second live T logs a warning and stays
// unregistered.
template <class T>
class SingletonComponent : public Component {
 public:
  static T* Instance() {
    Handle<T>& registered = Registered();
    if (!registered) {
      if (Engine* engine = Engine::Current()) registered = Handle<T>(engine->FindObjectOfType<T>(true));
    }
    return registered.Get();
  }
  static bool Exists() { return Instance() != nullptr; }

 protected:
  // Registers the first T on this component's object; false when another live
  // T was registered already.
  bool SetInstance() {
    Handle<T>& registered = Registered();
    T* first = GetGameObject().template GetComponent<T>();
    if (registered && registered.Get() != first) {
      Log::Warning("[SingletonComponent] Instance already set for type " + TypeNameOf<T>());
      return false;
    }
    registered = Handle<T>(first);
    return true;
  }
  void Awake() override { SetInstance(); }

 private:
  static Handle<T>& Registered() {
    static Handle<T> instance;
    return instance;
  }
};

}  // namespace tuvari
