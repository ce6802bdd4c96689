/*
 * Resolves a scripted name to a game object and passes it to the UI event system. The result is
 * true only when the system exists, the object is found and the simulated action itself reports
 * success.
 */
#include "engine/frontend/ui_event_target.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_event_system.h"

namespace tuvari {
namespace {

// A name, a path from a root, or a path from any object ("Menu/PlayButton").
GameObject* FindScripted(const Engine& engine, std::string_view name, bool includeInactive) {
  if (GameObject* o = includeInactive ? engine.FindIncludingInactive(name) : engine.Find(name)) return o;
  const size_t slash = name.find('/');
  // Without a slash there is no path left to try, and a leading slash would give an empty first
  // name.
  if (slash == std::string_view::npos || slash == 0) return nullptr;
  const std::string_view first = name.substr(0, slash), rest = name.substr(slash + 1);
  GameObject* found = nullptr;
  engine.VisitObjects(includeInactive, [&](GameObject& o) {
    if (o.GetName() != first) return true;
    // For "Menu/PlayButton" this looks up "PlayButton" under each object named "Menu"; a "Menu"
    // without that child does not end the search, the first match does.
    Transform* t = o.GetTransform().Find(rest);
    if (t && (includeInactive || t->GetGameObject().ActiveInHierarchy())) found = &t->GetGameObject();
    return found == nullptr;
  });
  return found;
}

}  // namespace

bool UiEventTarget::Press(std::string_view name) {
  UiEventSystem* ui = engine_.GetSystem<UiEventSystem>();
  GameObject* target = ui ? FindScripted(engine_, name, false) : nullptr;
  return target && ui->SimulatePress(*target);
}

bool UiEventTarget::Release(std::string_view name) {
  UiEventSystem* ui = engine_.GetSystem<UiEventSystem>();
  // A held object may have been switched off since it was pressed.
  GameObject* target = ui ? FindScripted(engine_, name, true) : nullptr;
  return target && ui->SimulateRelease(*target);
}

bool UiEventTarget::Click(std::string_view name) {
  UiEventSystem* ui = engine_.GetSystem<UiEventSystem>();
  GameObject* target = ui ? FindScripted(engine_, name, false) : nullptr;
  return target && ui->SimulateClick(*target);
}

}  // namespace tuvari
