/*
 * Keeps ready-made copies of each prefab and hands them out by prefab name. Awake creates the
 * parent object and starts Fill, which makes the copies at the end of the frame and then raises
 * OnCompletelyLoaded. The copy lists run parallel to _PrefabsToPool, so one index serves both. A
 * copy stays in its list while in use; being inactive is what marks it as free.
 */
#include "foundation/object_pool.h"

#include "engine/core/engine.h"
#include "foundation/service_root.h"

namespace tuvari {

Handle<ObjectPooling> ObjectPooling::instance;
Event<> ObjectPooling::OnCompletelyLoaded;

void ObjectPooling::Awake() {
  instance = Handle<ObjectPooling>(this);
  // Drops earlier subscribers, so a spawner must subscribe after this and before Fill raises the
  // event.
  OnCompletelyLoaded.Clear();
  GameObject* parent = GetEngine().CreateObject("PoolParent");
  _PoolParentObj = Handle<GameObject>(parent);
  if (_AddDontDestroy) parent->AddComponent<KeepAcrossScenes>();
  StartCoroutine(Fill());
}

void ObjectPooling::OnDisable() {
  // A newer pool may already have registered itself; its handle must stay.
  if (instance.Get() == this) instance.Reset();
}

Transform* ObjectPooling::PoolParent() const {
  GameObject* parent = _PoolParentObj.Get();
  return parent ? &parent->GetTransform() : nullptr;
}

Routine ObjectPooling::Fill() {
  // By the end of the frame every object of the scene exists and the spawners have subscribed.
  co_await WaitForEndOfFrame{};
  _AvailableObjects.assign(_PrefabsToPool.size(), {});
  for (size_t i = 0; i < _PrefabsToPool.size(); ++i) {
    // Prefabs beyond the end of the amounts get none: three prefabs with amounts {5, 2} get 5, 2
    // and 0 copies.
    int amount = i < _AmountToCreate.size() ? _AmountToCreate[i] : 0;
    for (int n = 0; n < amount; ++n) MakeCopy(static_cast<int>(i), Vector3::Zero());
  }
  _AmountToCreate.clear();
  if (!OnCompletelyLoaded.IsEmpty()) OnCompletelyLoaded.Raise();
  co_await NextFrame{};
}

GameObject* ObjectPooling::MakeCopy(int index, Vector3 position) {
  GameObject* parent = _PoolParentObj.Get();
  const ObjectTemplate& t = _PrefabsToPool[static_cast<size_t>(index)];
  GameObject* copy = GetEngine().Instantiate(t, position, parent);
  copy->SetName(t.name);
  copy->SetActive(false);
  _AvailableObjects[static_cast<size_t>(index)].push_back(Handle<GameObject>(copy));
  return copy;
}

void ObjectPooling::Grow(int index, int count) {
  if (_AvailableObjects.size() < _PrefabsToPool.size()) _AvailableObjects.resize(_PrefabsToPool.size());
  for (int n = 0; n < count; ++n) MakeCopy(index, {-100, -100, -100});
}

int ObjectPooling::IndexOf(std::string_view type) const {
  for (size_t i = 0; i < _PrefabsToPool.size(); ++i)
    if (_PrefabsToPool[i].name == type) return static_cast<int>(i);
  return -1;
}

// Accepts the -1 of IndexOf and an index whose list does not exist yet, answering null for both.
GameObject* ObjectPooling::FirstFree(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= _AvailableObjects.size()) return nullptr;
  for (const auto& copy : _AvailableObjects[static_cast<size_t>(index)])
    if (GameObject* o = copy.Get(); o && !o->ActiveInHierarchy()) return o;
  return nullptr;
}

// The copy comes back still inactive, so the caller must activate it, or the next call may return
// the same one. When none is free, `add` makes two for later calls, and this call still answers
// null.
GameObject* ObjectPooling::GetObject(std::string_view objectType, bool add) {
  int index = IndexOf(objectType);
  if (index < 0) return nullptr;
  if (GameObject* free = FirstFree(index)) return free;
  if (add) Grow(index, 2);
  return nullptr;
}

GameObject* ObjectPooling::GetObject(std::string_view objectType, Vector3 position, Vector3 rotation, Vector3 scale) {
  GameObject* o = FirstFree(IndexOf(objectType));
  if (!o) return nullptr;
  // Placed before activation, so that code run by enabling sees the final transform.
  o->GetTransform().SetPosition(position);
  o->GetTransform().SetEulerAngles(rotation);
  o->GetTransform().SetLocalScale(scale);
  o->SetActive(true);
  return o;
}

std::vector<GameObject*> ObjectPooling::GetAllObjects(std::string_view type) const {
  std::vector<GameObject*> out;
  int index = IndexOf(type);
  if (index < 0 || static_cast<size_t>(index) >= _AvailableObjects.size()) return out;
  for (const auto& copy : _AvailableObjects[static_cast<size_t>(index)])
    if (GameObject* o = copy.Get()) out.push_back(o);
  return out;
}

int ObjectPooling::GetCount(std::string_view type) const {
  int n = 0;
  for (GameObject* o : GetAllObjects(type)) n += o->ActiveInHierarchy() ? 0 : 1;
  return n;
}

int ObjectPooling::CountActive(std::string_view type) const {
  int n = 0;
  for (GameObject* o : GetAllObjects(type)) n += o->ActiveInHierarchy() ? 1 : 0;
  return n;
}

// Frees every copy by deactivating it; the lists keep their entries for reuse.
void ObjectPooling::Clear() {
  for (auto& list : _AvailableObjects)
    for (auto& copy : list)
      if (GameObject* o = copy.Get()) o->SetActive(false);
}

}  // namespace tuvari
