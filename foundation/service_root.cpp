#include "foundation/service_root.h"

#include "engine/core/engine.h"

namespace tuvari {

Handle<Context> Context::Instance;

void Context::Awake() {
  // A newer root replaces the older component (only the component; its object stays).
  if (Context* previous = Instance.Get(); previous && previous != this) GetEngine().DestroyImmediate(previous);
  Instance = Handle<Context>(this);
  GetEngine().DontDestroyOnLoad(&GetGameObject());
}

void KeepAcrossScenes::Awake() {
  GetEngine().DontDestroyOnLoad(&GetGameObject());
  if (_DisableOnAwake) GetGameObject().SetActive(false);
}

}  // namespace tuvari
