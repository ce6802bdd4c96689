#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Text;

// Shows "FPS: " and the whole frames per second of the last frame, at most
// every hudRefreshRate seconds of real time. Asks for 60 frames per second.
class FPSCounter : public Component {
 public:
  Handle<Text> fpsText;
  float hudRefreshRate = 0.1f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  double nextRefresh_ = 0;
};

}  // namespace tuvari
