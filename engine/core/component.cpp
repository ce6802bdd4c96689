/*
 * Forwards a component's calls to its object and, through that object, to the engine, whose life
 * cycle and schedulers do the work with this component passed as the host. All of this needs
 * gameObject_, so none of it can be used before the component is attached.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace tuvari {

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
Engine& Component::GetEngine() const { return gameObject_->GetEngine(); }
const std::string& Component::GetName() const { return gameObject_->GetName(); }

void Component::SetEnabled(bool value) {
  // Setting the value it already has stops here, so only a real switch reaches the life cycle.
  if (enabled_ == value) return;
  enabled_ = value;
  GetEngine().GetLifecycle().RefreshComponent(*this);
}

// The alive test comes first, so a destroyed component answers false without following its object
// pointer.
bool Component::IsActiveAndEnabled() const { return IsAlive() && enabled_ && gameObject_->ActiveInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) { return GetEngine().Routines().Start(this, std::move(routine)); }
void Component::StopCoroutine(const Coroutine& coroutine) { GetEngine().Routines().Stop(coroutine); }
void Component::StopAllCoroutines() { GetEngine().Routines().StopAll(this); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  // The 0 is the repeat rate: InvokeRepeating with a rate of 0 makes exactly this call.
  GetEngine().Invokes().Add(*this, std::move(name), delaySeconds, 0, std::move(call));
}
void Component::InvokeRepeating(std::string name, float delaySeconds, float rateSeconds, std::function<void()> call) {
  GetEngine().Invokes().Add(*this, std::move(name), delaySeconds, rateSeconds, std::move(call));
}
void Component::CancelInvoke(std::string_view name) { GetEngine().Invokes().Cancel(*this, name); }
void Component::CancelInvoke() { GetEngine().Invokes().CancelAll(*this); }
bool Component::IsInvoking(std::string_view name) const { return GetEngine().Invokes().IsInvoking(*this, name); }
bool Component::IsInvoking() const { return GetEngine().Invokes().IsInvoking(*this); }

}  // namespace tuvari
