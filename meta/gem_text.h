#pragma once
#include "engine/core/component.h"

namespace tuvari {

// The gem balance of the currency bar, from the backend's user record (0 while
// there is none). A first-time player sees it count up from 0 over 1 s after
// 0.8 s; later it is written at once and on each backend answer.
class GemText : public Component {
 public:
  static constexpr float kCountDelay = 0.8f;    // s of game time
  static constexpr float kCountSeconds = 1;

  void UpdateGems();
  // The record's gem count; 0 without a record.
  static int Gems();

 protected:
  void Awake() override;
};

}  // namespace tuvari
