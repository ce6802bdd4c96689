#pragma once
#include "engine/core/component.h"

namespace tuvari {

// Keeps touches and pointer events arriving without window focus: on every
// focus change it makes sure the game runs in the background and the input
// ignores focus. The engine already does both; the flags record the request.
class WebCompatibleEventSystem : public Component {
 public:
  static inline bool runInBackground = false;
  static inline bool inputIgnoresFocus = false;

 protected:
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace tuvari
