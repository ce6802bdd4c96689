#pragma once
#include <memory>
#include <string>

#include "engine/core/engine_system.h"
#include "engine/frontend/action_script.h"

namespace tuvari {

class Engine;
class UiActionTarget;

// Plays a session script into the engine: at the input stage of each frame it
// performs every action whose time (clock time since the start, unscaled) has
// come. Taps become pointer events; named objects go through the UI target;
// an action naming a missing object is logged and the run goes on.
class ScriptPlayer final : public EngineSystem {
 public:
  ScriptPlayer(Engine& engine, ActionScript script);
  ~ScriptPlayer() override;

  // A target owned elsewhere (it must outlive the player), or one the player keeps.
  void SetUiTarget(UiActionTarget* target) { ui_ = target; }
  void SetUiTarget(std::unique_ptr<UiActionTarget> target);
  void OnInputStage() override;
  bool Finished() const { return next_ >= script_.actions.size() && holds_.empty(); }

 private:
  struct Hold {
    std::string name;
    double releaseAt;
  };
  void Perform(const ScriptAction& action);
  void Missing(const std::string& verb, const std::string& name);

  Engine& engine_;
  ActionScript script_;
  size_t next_ = 0;
  UiActionTarget* ui_ = nullptr;
  std::unique_ptr<UiActionTarget> ownedUi_;
  std::vector<Hold> holds_;
};

}  // namespace tuvari
