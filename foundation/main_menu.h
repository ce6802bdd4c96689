#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// Marks the main menu; the newest one created is `inst`.
class MainMenu : public Component {
 public:
  static inline Handle<MainMenu> inst;

 protected:
  void Awake() override { inst = this; }
};

}  // namespace tuvari
