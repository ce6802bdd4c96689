#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/handle.h"
#include "engine/input/input_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/ui_raycaster.h"

namespace tuvari {

class Engine;
class GameObject;

// Turns the frame's pointer events into interface events. At the input stage
// (it must be added after the InputSystem, see Install) it brings the canvases
// up to date, then for each pointer event of the frame, in order:
//   down  hit test; pointer-down to the first handler from the hit object up;
//         the press belongs to that object (or to the first click handler);
//         the first drag handler up the chain becomes the drag target.
//   move  past the drag threshold (pixels from the press) the drag target gets
//         begin-drag (and the pressed object, when it is another one, gets its
//         pointer-up and loses the click), then drag on every move.
//   up    pointer-up to the pressed object; a click when the pointer is still
//         over it and no drag took the press over; end-drag to the drag target.
// It never looks at the window focus, so input keeps flowing without it. At
// the render stage it brings the canvases up to date for drawing.
class UiEventSystem final : public EngineSystem {
 public:
  explicit UiEventSystem(Engine& engine) : engine_(engine) {}

  // Adds the InputSystem when the engine has none, then this system after it.
  static UiEventSystem& Install(Engine& engine);
  // The current engine's event system, or null.
  static UiEventSystem* Current();

  // How far (screen pixels) a pressed pointer moves before a drag begins.
  float pixelDragThreshold = 10;

  void OnInputStage() override;
  void OnRenderStage() override;
  // Handles one raw pointer event now (the input stage does this for each queued one).
  void ProcessPointerEvent(const PointerEvent& event);

  std::vector<UiRaycastResult> RaycastAll(Vector2 screenPoint);
  GameObject* RaycastTopmost(Vector2 screenPoint);
  // True when an interface graphic takes input at the point.
  bool IsPointerOverUi(Vector2 screenPoint) { return RaycastTopmost(screenPoint) != nullptr; }
  // The press of a mouse button while it is held, or null.
  const PointerEventData* GetPointer(int button) const;

  // The selected object (the input field being edited), or null.
  GameObject* GetSelected() const { return selected_.Get(); }
  // Deselects the old object and selects the new one (null clears).
  void SetSelected(GameObject* object);
  // Typed text for the selected object's text-input handlers.
  void SendText(std::string_view text);

  // Scripted pointer on a named interface object, as a finger would act on its
  // centre but without the hit test (an object under a covering panel is still
  // reached). False when the object is inactive or under a canvas group that
  // lets raycasts through (a player could not touch it).
  bool SimulatePress(GameObject& target);
  // Releases a scripted press on the object (a click when nothing dragged); false when none is held.
  bool SimulateRelease(GameObject& target);
  bool SimulateClick(GameObject& target);
  // The same by object name or path ("Canvas/Panel/Button"); false when no
  // active object has it (a release also finds a held object switched off since).
  bool PressNamed(std::string_view name);
  bool ReleaseNamed(std::string_view name);
  bool ClickNamed(std::string_view name);

 private:
  struct ScriptedPress {
    Handle<GameObject> target;
    PointerEventData data;
  };
  void Press(PointerEventData& data, GameObject* hit);
  void Move(PointerEventData& data, Vector2 position);
  void Release(PointerEventData& data, GameObject* hit);
  GameObject* FindNamed(std::string_view name, bool includeInactive = false) const;

  Engine& engine_;
  std::map<int, PointerEventData> pointers_;  // held mouse buttons
  std::vector<ScriptedPress> scripted_;
  int nextScriptedId_ = -1;
  Handle<GameObject> selected_;
};

}  // namespace tuvari
