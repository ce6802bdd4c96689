/*
 * Turns pointer input into events on interface objects. Each frame's input passes through
 * ProcessPointerEvent, which calls Press, Move and Release on one PointerEventData per held
 * button, kept in pointers_ from press to release. The Simulate methods feed the same Press and
 * Release from code, with their data in scripted_. Press picks the objects that get the later
 * PointerUp, click and drag events, so it must come before the other two. One object at a time is
 * selected, and SendText goes to it.
 */
#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_update.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"

namespace tuvari {

// The input system is added first, since OnInputStage reads from it. A second call returns the
// existing event system.
UiEventSystem& UiEventSystem::Install(Engine& engine) {
  if (!engine.GetSystem<InputSystem>()) engine.AddSystem<InputSystem>();
  if (auto* existing = engine.GetSystem<UiEventSystem>()) return *existing;
  return engine.AddSystem<UiEventSystem>(engine);
}

UiEventSystem* UiEventSystem::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<UiEventSystem>() : nullptr;
}

void UiEventSystem::OnInputStage() {
  // Brings the canvases up to date before the raycasts below test against them.
  UpdateCanvases(engine_);
  auto* input = engine_.GetSystem<InputSystem>();
  if (!input) return;
  // A copy: handlers may queue new input, which counts from the next frame.
  const std::vector<PointerEvent> events = input->PointerEventsThisFrame();
  for (const PointerEvent& e : events) ProcessPointerEvent(e);
}

void UiEventSystem::OnRenderStage() { UpdateCanvases(engine_); }

void UiEventSystem::ProcessPointerEvent(const PointerEvent& event) {
  switch (event.phase) {
    case PointerPhase::Down: {
      if (pointers_.count(event.button)) {
        // A release went missing: end the old press where it is.
        PointerEventData& old = pointers_[event.button];
        Release(old, RaycastTopmost(old.position));
      }
      PointerEventData data;
      data.pointerId = event.button;
      data.button = event.button;
      data.position = data.pressPosition = event.position;
      // Stored before the handlers run, so GetPointer already finds this press.
      Press(pointers_[event.button] = data, RaycastTopmost(event.position));
      break;
    }
    case PointerPhase::Move:
      // The event's button plays no part here: every held pointer follows the move, and with none
      // held nothing is sent.
      for (auto& [button, data] : pointers_) Move(data, event.position);
      break;
    case PointerPhase::Up: {
      auto it = pointers_.find(event.button);
      if (it == pointers_.end()) return;
      PointerEventData data = it->second;
      // Removed before any handler runs, so GetPointer no longer reports the button as held.
      pointers_.erase(it);
      if (event.position != data.position) Move(data, event.position);  // a release elsewhere may end a swipe
      Release(data, RaycastTopmost(event.position));
      break;
    }
  }
}

std::vector<UiRaycastResult> UiEventSystem::RaycastAll(Vector2 screenPoint) {
  return UiRaycaster::RaycastAll(engine_, screenPoint);
}

GameObject* UiEventSystem::RaycastTopmost(Vector2 screenPoint) { return UiRaycaster::RaycastTopmost(engine_, screenPoint); }

const PointerEventData* UiEventSystem::GetPointer(int button) const {
  auto it = pointers_.find(button);
  return it == pointers_.end() ? nullptr : &it->second;
}

void UiEventSystem::SetSelected(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Set before either event, so handlers already see the new selection.
  selected_ = object;
  PointerEventData data;
  if (old) ExecuteEvents::Execute(*old, UiEventKind::Deselect, data);
  // The Deselect handler may have selected something else; then this object gets no Select.
  if (object && object->IsAlive() && selected_.Get() == object) ExecuteEvents::Execute(*object, UiEventKind::Select, data);
}

void UiEventSystem::SendText(std::string_view text) {
  GameObject* target = selected_.Get();
  if (!target || text.empty()) return;
  for (auto* handler : target->GetComponents<ITextInputHandler>()) handler->OnTextInput(text);
}

void UiEventSystem::Press(PointerEventData& data, GameObject* hit) {
  data.delta = {};
  data.dragging = false;
  data.eligibleForClick = true;
  // Back to the default before InitializePotentialDrag, in which a handler such as Slider turns
  // the threshold off.
  data.useDragThreshold = true;
  data.currentTarget = hit;
  data.rawPointerPress = hit;
  // Pressing anything but the selected object (or its children) ends its selection.
  if (selected_ && ExecuteEvents::GetEventHandler(hit, UiEventKind::Select) != selected_.Get()) SetSelected(nullptr);
  GameObject* press = ExecuteEvents::ExecuteHierarchy(hit, UiEventKind::PointerDown, data);
  // An object that takes clicks but not PointerDown still becomes the pressed one, which Release
  // needs for the click.
  if (!press) press = ExecuteEvents::GetEventHandler(hit, UiEventKind::PointerClick);
  data.pointerPress = press;
  data.pointerDrag = ExecuteEvents::GetEventHandler(hit, UiEventKind::Drag);
  if (GameObject* drag = data.pointerDrag.Get()) ExecuteEvents::Execute(*drag, UiEventKind::InitializePotentialDrag, data);
}

// With a threshold of 10, a pointer 6 and then 12 pixels from its press in a straight line sends
// nothing at first, then BeginDrag and Drag with a delta of 6, because delta covers just the
// latest step.
void UiEventSystem::Move(PointerEventData& data, Vector2 position) {
  data.delta = position - data.position;
  data.position = position;
  if (!data.pointerDrag) return;
  if (!data.dragging) {
    if (data.useDragThreshold && Vector2::Distance(data.pressPosition, position) < pixelDragThreshold) return;
    data.dragging = true;
    ExecuteEvents::Execute(*data.pointerDrag, UiEventKind::BeginDrag, data);
    // The drag takes the press over from another object: it is released without a click.
    if (data.pointerPress && data.pointerPress.Get() != data.pointerDrag.Get()) {
      ExecuteEvents::Execute(*data.pointerPress, UiEventKind::PointerUp, data);
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // Looked up again, since the handlers above may have destroyed the target.
  if (GameObject* drag = data.pointerDrag.Get()) ExecuteEvents::Execute(*drag, UiEventKind::Drag, data);
}

// Sends PointerUp, then the click, then EndDrag. A click needs the release to hit the pressed
// control: pressing A and letting go over B gives A no click. A drag on the pressed object itself
// does not rule a click out.
void UiEventSystem::Release(PointerEventData& data, GameObject* hit) {
  data.currentTarget = hit;
  GameObject* press = data.pointerPress.Get();
  if (press) ExecuteEvents::Execute(*press, UiEventKind::PointerUp, data);
  if (press && data.eligibleForClick && press == ExecuteEvents::GetEventHandler(hit, UiEventKind::PointerClick) &&
      press->IsAlive())
    ExecuteEvents::Execute(*press, UiEventKind::PointerClick, data);
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
    ExecuteEvents::Execute(*drag, UiEventKind::EndDrag, data);
  data.dragging = false;
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.pointerDrag = nullptr;
}

// Sends the press straight to the target without a raycast, so an object lying over it does not
// block it.
bool UiEventSystem::SimulatePress(GameObject& target) {
  if (!target.IsAlive() || !target.ActiveInHierarchy() || !CanvasGroup::AllowsRaycasts(target)) return false;
  std::erase_if(scripted_, [](const ScriptedPress& p) { return !p.target; });
  SimulateRelease(target);  // a second press of a held object starts over
  UpdateCanvases(engine_);
  ScriptedPress press;
  press.target = &target;
  press.data.pointerId = nextScriptedId_--;
  press.data.scripted = true;
  if (auto* rect = target.GetComponent<RectTransform>()) press.data.position = rect->GetWorldCenter();
  press.data.pressPosition = press.data.position;
  // Runs on a local, since a handler may simulate other presses and so move the elements of
  // scripted_. Until it is added below, SimulateRelease does not find this press.
  Press(press.data, &target);
  scripted_.push_back(std::move(press));
  return true;
}

bool UiEventSystem::SimulateRelease(GameObject& target) {
  auto it = std::find_if(scripted_.begin(), scripted_.end(), [&](const ScriptedPress& p) { return p.target.Get() == &target; });
  if (it == scripted_.end()) return false;
  PointerEventData data = it->data;
  // Taken out before the events go out, so a handler may press the target again.
  scripted_.erase(it);
  // A target switched off while held still ends its press, but without a hit there is no click.
  Release(data, target.IsAlive() && target.ActiveInHierarchy() ? &target : nullptr);
  return true;
}

bool UiEventSystem::SimulateClick(GameObject& target) { return SimulatePress(target) && SimulateRelease(target); }

GameObject* UiEventSystem::FindNamed(std::string_view name, bool includeInactive) const {
  return includeInactive ? engine_.FindIncludingInactive(name) : engine_.Find(name);
}

bool UiEventSystem::PressNamed(std::string_view name) {
  GameObject* target = FindNamed(name);
  return target && SimulatePress(*target);
}

bool UiEventSystem::ReleaseNamed(std::string_view name) {
  GameObject* target = FindNamed(name, true);  // a held object may have been switched off since
  return target && SimulateRelease(*target);
}

bool UiEventSystem::ClickNamed(std::string_view name) {
  GameObject* target = FindNamed(name);
  return target && SimulateClick(*target);
}

}  // namespace tuvari
