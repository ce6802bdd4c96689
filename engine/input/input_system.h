#pragma once
#include <array>
#include <set>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/vector2.h"
#include "engine/input/key_code.h"

namespace tuvari {

enum class PointerPhase { Down, Move, Up };

// One raw pointer event, in screen pixels with the origin at the bottom left.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  Vector2 position;
  int button = 0;
};

// Input state for the frame. Front ends (window, headless script, tests) queue
// raw events at any time; they take effect at the next input stage, so "down
// this frame" holds for exactly one frame. A press and a release queued for the
// same frame both count (a tap). Input keeps flowing without window focus.
class InputSystem final : public EngineSystem {
 public:
  void QueuePointer(PointerPhase phase, Vector2 screenPosition, int button = 0);
  void QueueKey(KeyCode key, bool down);
  void OnInputStage() override;

  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector2 GetMousePosition() const { return mousePosition_; }
  bool GetKeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }
  bool GetKey(KeyCode key) const { return keysHeld_.count(key) > 0; }
  bool GetKeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }
  // The pointer events applied this frame, in order (the UI event system reads them).
  const std::vector<PointerEvent>& PointerEventsThisFrame() const { return frameEvents_; }
  // The desktop has no touch screen: the mouse is the primary pointer.
  int TouchCount() const { return 0; }

 private:
  struct KeyEvent {
    KeyCode key;
    bool down;
  };
  std::vector<PointerEvent> queuedPointers_;
  std::vector<KeyEvent> queuedKeys_;
  std::vector<PointerEvent> frameEvents_;
  std::array<bool, 3> held_{};
  std::array<bool, 3> down_{};
  std::array<bool, 3> up_{};
  Vector2 mousePosition_;
  std::set<KeyCode> keysDown_, keysHeld_, keysUp_;
};

// Static view of the current engine's input (nothing pressed when there is none).
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 GetMousePosition();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static int TouchCount();
  static InputSystem* System();
};

}  // namespace tuvari
