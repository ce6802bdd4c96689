#pragma once
#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace tuvari {

// The title logo's shine: the image material's "_ShineLocation" runs from 0
// to 1 three times (0.5 s wait, 1.5 s sweep, 0.5 s wait each).
class Logo : public Component {
 public:
  static constexpr const char* kShineProperty = "_ShineLocation";
  static constexpr int kSweeps = 3;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Sequence shine_;
};

}  // namespace tuvari
