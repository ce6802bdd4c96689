/*
 * Feeds due script actions into the engine at each input stage, using the engine's real time as
 * its clock. OnInputStage first ends expired holds, then performs actions in time order, and next_
 * never moves back. Pointer and key verbs go to the input system, focus and quit to the engine,
 * and the rest to the UI target by name. Perform relies on ParseActionScript having checked the
 * argument counts.
 */
#include "engine/frontend/script_player.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/frontend/ui_action_target.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"

namespace tuvari {

ScriptPlayer::ScriptPlayer(Engine& engine, ActionScript script) : engine_(engine), script_(std::move(script)) {
  for (const std::string& e : script_.errors) Log::Warning("Script " + e);
}

// Defined here because the header only declares UiActionTarget, and unique_ptr needs the full type
// to delete it.
ScriptPlayer::~ScriptPlayer() = default;

void ScriptPlayer::SetUiTarget(std::unique_ptr<UiActionTarget> target) {
  ownedUi_ = std::move(target);
  // ui_ is what the other methods use; ownedUi_ just keeps the object alive.
  ui_ = ownedUi_.get();
}

void ScriptPlayer::OnInputStage() {
  const double now = engine_.GetTime().realTime;
  // Releases go first, so a hold ending now lets go before a new press of the same name.
  for (auto it = holds_.begin(); it != holds_.end();) {
    if (now + 1e-9 < it->releaseAt) {
      ++it;
      continue;
    }
    if (ui_) ui_->Release(it->name);
    it = holds_.erase(it);
  }
  while (next_ < script_.actions.size() && script_.actions[next_].at <= now + 1e-9) Perform(script_.actions[next_++]);
}

void ScriptPlayer::Missing(const std::string& verb, const std::string& name) {
  Log::Warning("Script: " + verb + ": no interface object named '" + name + "'");
}

void ScriptPlayer::Perform(const ScriptAction& a) {
  const std::string& verb = a.verb;
  if (verb == "tap") {
    auto* input = engine_.GetSystem<InputSystem>();
    if (!input) return;
    // Script pixels count from the top left, like a screenshot.
    float x = std::strtof(a.args[0].c_str(), nullptr);
    // Engine y runs upwards: on a 960 high screen, script y 100 becomes 860.
    float y = static_cast<float>(engine_.GetScreen().height) - std::strtof(a.args[1].c_str(), nullptr);
    input->QueuePointer(PointerPhase::Down, {x, y});
    input->QueuePointer(PointerPhase::Up, {x, y});
  } else if (verb == "key") {
    auto* input = engine_.GetSystem<InputSystem>();
    KeyCode key = KeyCodeFromName(a.args[0].c_str());
    // The parser does not check key names, so a misspelt one first shows up here.
    if (!input || key == KeyCode::None) {
      Log::Warning("Script: unknown key '" + a.args[0] + "'");
      return;
    }
    input->QueueKey(key, true);
    input->QueueKey(key, false);
  } else if (verb == "focus") {
    engine_.SendApplicationFocus(a.args[0] == "gained");
  } else if (verb == "quit") {
    // Later actions due in this same stage are still performed.
    engine_.RequestQuit();
  } else if (!ui_) {
    // Without a target, named actions are logged as missing and skipped.
    Missing(verb, a.args[0]);
  } else if (verb == "press") {
    if (!ui_->Press(a.args[0])) Missing(verb, a.args[0]);
  } else if (verb == "release") {
    if (!ui_->Release(a.args[0])) Missing(verb, a.args[0]);
  } else if (verb == "click") {
    if (!ui_->Click(a.args[0])) Missing(verb, a.args[0]);
  } else if (verb == "hold") {
    if (!ui_->Press(a.args[0])) {
      Missing(verb, a.args[0]);
      return;
    }
    // The end counts from the scheduled time, not the current one: a 0.5 second hold at 2.0 ends
    // at 2.5 even if its frame came late. Even a hold of 0 seconds lasts until the next input
    // stage.
    holds_.push_back({a.args[0], a.at + std::strtod(a.args[1].c_str(), nullptr)});
  }
}

}  // namespace tuvari
