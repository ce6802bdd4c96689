#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace tuvari {

// "Loading", "Loading.", "Loading..", "Loading...", and round again, one step
// every updateInterval seconds while enabled.
class LoadingText : public Component {
 public:
  std::string baseText = "Loading";
  float updateInterval = 0.1f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Animate();

  Coroutine animation_;
};

}  // namespace tuvari
