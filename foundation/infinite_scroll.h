#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class RectTransform;

// Slides an image to the left for ever: once it is a whole width left of
// its anchor it jumps to one width right of it.
class InfiniteScroll : public Component {
 public:
  Handle<RectTransform> imageRect;
  // Interface units per second.
  float scrollSpeed = 50;

 protected:
  void Start() override;
  void Update() override;

 private:
  float width_ = 0;
};

}  // namespace tuvari
