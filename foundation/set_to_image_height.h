#pragma once
#include "engine/core/component.h"

namespace tuvari {

// At the end of the frame it starts in, gives its rectangle the height of its
// image's sprite (in sprite pixels); the width stays.
class SetToImageHeight : public Component {
 protected:
  void Start() override;

 private:
  Routine Apply();
};

}  // namespace tuvari
