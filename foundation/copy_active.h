#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// Each frame switches _ObjCopying on or off as _ToCopy is (its own flag).
class CopyActive : public Component {
 public:
  Handle<GameObject> _ObjCopying;
  Handle<GameObject> _ToCopy;

 protected:
  void Update() override;
};

}  // namespace tuvari
