#pragma once
#include <string>

#include "engine/input/input_system.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/widget_hooks.h"
#include "tests/foundation/ui_test_canvas.h"

namespace tuvari::test {

// The UI test canvas with pointer helpers, a clean log and empty widget hooks.
class WidgetTest : public UiTestCanvas {
 protected:
  InputSystem* input = nullptr;

  void SetUp() override {
    UiTestCanvas::SetUp();
    input = engine.GetSystem<InputSystem>();
    Log::ClearHistory();
    WidgetHooks::Reset();
  }
  void TearDown() override { WidgetHooks::Reset(); }

  // A clickable element: an image (the hit target) and a button.
  Button& MakeButton(const std::string& name, float w, float h, GameObject* parent = nullptr) {
    RectTransform& rect = Element(name, w, h, parent);
    rect.GetGameObject().AddComponent<Image>();
    return *rect.GetGameObject().AddComponent<Button>();
  }

  // A press and release at the point, both applied at the next frame's input stage.
  void QueueTap(Vector2 p) {
    input->QueuePointer(PointerPhase::Down, p);
    input->QueuePointer(PointerPhase::Up, p);
  }
  void Tap(Vector2 p) {
    QueueTap(p);
    engine.Step();
  }

  static int CountLogged(const std::string& line) {
    int n = 0;
    for (const LogMessage& m : Log::History()) n += m.message == line;
    return n;
  }
};

}  // namespace tuvari::test
