#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// Developer reveal on the earn page: a hidden tap target. Each tap hides
// obj2 and counts; from the 11th tap on obj is shown.
class earntest : public Component {
 public:
  static constexpr int kRevealTap = 11;

  int tap = 0;
  Handle<GameObject> obj;
  Handle<GameObject> obj2;

  // Bound to the tap target in the scene.
  void Tap();
};

}  // namespace tuvari
