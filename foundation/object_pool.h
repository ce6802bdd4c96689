#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/vector3.h"

namespace tuvari {

// A scene's pool of inactive copies of object templates, keyed by template
// name. "Free" means not active in the hierarchy; consumers return a copy by
// deactivating it and putting it back under the pool's parent.
class ObjectPooling : public Component {
 public:
  static Handle<ObjectPooling> instance;
  // Raised once, when every copy exists. Created with the pool, which clears it:
  // create the pool before the spawners that subscribe.
  static Event<> OnCompletelyLoaded;

  std::vector<ObjectTemplate> _PrefabsToPool;
  std::vector<int> _AmountToCreate;
  std::vector<std::vector<Handle<GameObject>>> _AvailableObjects;
  bool _AddDontDestroy = false;
  Handle<GameObject> _PoolParentObj;

  Transform* PoolParent() const;
  // The first free copy, still inactive; with `add` and none free, makes 2 more
  // and returns nothing this time.
  GameObject* GetObject(std::string_view objectType, bool add);
  // The first free copy placed (world position, Euler rotation, local scale) and activated.
  GameObject* GetObject(std::string_view objectType, Vector3 position, Vector3 rotation, Vector3 scale);
  std::vector<GameObject*> GetAllObjects(std::string_view type) const;
  int GetCount(std::string_view type) const;
  int CountActive(std::string_view type) const;
  void Clear();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  int IndexOf(std::string_view type) const;
  GameObject* FirstFree(int index) const;
  GameObject* MakeCopy(int index, Vector3 position);
  void Grow(int index, int count);
  Routine Fill();
};

}  // namespace tuvari
