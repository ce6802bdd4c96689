#pragma once
#include "engine/frontend/ui_action_target.h"

namespace tuvari {

class Engine;

// A script's named presses, releases and clicks through the engine's UI event
// system (its scripted press, release and click). NAME is an object name, a
// path from a root ("Canvas/Menu/PlayButton") or a path from any object
// ("Menu/PlayButton"). False when there is no event system or no such object.
class UiEventTarget final : public UiActionTarget {
 public:
  explicit UiEventTarget(Engine& engine) : engine_(engine) {}
  bool Press(std::string_view name) override;
  bool Release(std::string_view name) override;
  bool Click(std::string_view name) override;

 private:
  Engine& engine_;
};

}  // namespace tuvari
