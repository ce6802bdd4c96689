/*
 * Gathers raw pointer and key events in queues and turns them into per-frame state when
 * OnInputStage runs. The static Input calls forward to the current engine's InputSystem and answer
 * with neutral values when there is none.
 */
#include "engine/input/input_system.h"

#include "engine/core/engine.h"

namespace tuvari {
namespace {
bool ValidButton(int button) { return button >= 0 && button < 3; }
}  // namespace

void InputSystem::QueuePointer(PointerPhase phase, Vector2 screenPosition, int button) {
  queuedPointers_.push_back({phase, screenPosition, button});
}

void InputSystem::QueueKey(KeyCode key, bool down) { queuedKeys_.push_back({key, down}); }

void InputSystem::OnInputStage() {
  // Only the one-frame state is cleared; held_ and keysHeld_ carry over until a release arrives.
  down_ = {};
  up_ = {};
  keysDown_.clear();
  keysUp_.clear();
  frameEvents_ = std::move(queuedPointers_);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before new events
  // are queued.
  queuedPointers_.clear();
  for (const PointerEvent& e : frameEvents_) {
    // Taken before the button check, so an event with an unknown button still moves the pointer.
    // The last event of the frame decides the position.
    mousePosition_ = e.position;
    if (!ValidButton(e.button)) continue;
    auto b = static_cast<size_t>(e.button);
    if (e.phase == PointerPhase::Down) {
      // Down then Up of button 0 in one frame leaves down_[0] and up_[0] true and held_[0] false.
      down_[b] = true;
      held_[b] = true;
    } else if (e.phase == PointerPhase::Up) {
      up_[b] = true;
      held_[b] = false;
    }
  }
  for (const KeyEvent& e : queuedKeys_) {
    if (e.down) {
      keysDown_.insert(e.key);
      keysHeld_.insert(e.key);
    } else {
      keysUp_.insert(e.key);
      keysHeld_.erase(e.key);
    }
  }
  queuedKeys_.clear();
}

// The range check comes first, so a button outside 0 to 2 reads as not pressed instead of indexing
// past the array.
bool InputSystem::GetMouseButtonDown(int button) const { return ValidButton(button) && down_[static_cast<size_t>(button)]; }
bool InputSystem::GetMouseButton(int button) const { return ValidButton(button) && held_[static_cast<size_t>(button)]; }
bool InputSystem::GetMouseButtonUp(int button) const { return ValidButton(button) && up_[static_cast<size_t>(button)]; }

InputSystem* Input::System() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

bool Input::GetMouseButtonDown(int button) {
  auto* s = System();
  return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButton(int button) {
  auto* s = System();
  return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = System();
  return s && s->GetMouseButtonUp(button);
}
Vector2 Input::GetMousePosition() {
  auto* s = System();
  return s ? s->GetMousePosition() : Vector2{};
}
bool Input::GetKeyDown(KeyCode key) {
  auto* s = System();
  return s && s->GetKeyDown(key);
}
bool Input::GetKey(KeyCode key) {
  auto* s = System();
  return s && s->GetKey(key);
}
int Input::TouchCount() {
  auto* s = System();
  return s ? s->TouchCount() : 0;
}

}  // namespace tuvari
