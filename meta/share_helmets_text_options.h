#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// The share hints: one set of objects before the first-share reward was
// granted, another after it.
class ShareHelmetsTextOptions : public Component {
 public:
  std::vector<Handle<GameObject>> shareDoneObjects;
  std::vector<Handle<GameObject>> nonShareObjects;

  void SetShareHelmets();

 protected:
  void OnEnable() override { SetShareHelmets(); }
};

}  // namespace tuvari
