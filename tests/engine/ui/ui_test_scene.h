#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace tuvari::test {

// An engine with the input and UI event systems and one overlay canvas of
// 1000 x 1000 pixels (canvas units are pixels). Elements are placed by their
// screen rectangle; pointer helpers queue raw events and step one frame.
class UiTestScene : public ::testing::Test {
 protected:
  Engine engine;
  UiEventSystem* events = nullptr;
  InputSystem* input = nullptr;
  GameObject* canvas = nullptr;

  void SetUp() override {
    engine.SetScreenSize(1000, 1000);
    events = &UiEventSystem::Install(engine);
    input = engine.GetSystem<InputSystem>();
    canvas = MakeCanvas("Canvas", 0);
  }

  GameObject* MakeCanvas(const char* name, int sortingOrder) {
    GameObject* object = engine.CreateObject(name);
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return object;
  }

  // An element with its bottom-left corner at (x, y) of its parent's rectangle.
  GameObject& Element(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    GameObject& object = CreateUiObject(engine, name, parent ? parent : canvas);
    auto* rect = object.GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({w, h});
    rect->SetAnchoredPosition({x, y});
    return object;
  }
  Image& Panel(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    return *Element(name, parent, x, y, w, h).AddComponent<Image>();
  }
  // A button with an image, counting its clicks.
  Button& MakeButton(const std::string& name, GameObject* parent, float x, float y, float w, float h, int* clicks) {
    GameObject& object = Element(name, parent, x, y, w, h);
    object.AddComponent<Image>();
    auto* button = object.AddComponent<Button>();
    if (clicks) button->onClick.AddListener([clicks] { ++*clicks; });
    return *button;
  }

  void Down(Vector2 p) { input->QueuePointer(PointerPhase::Down, p); }
  void MoveTo(Vector2 p) { input->QueuePointer(PointerPhase::Move, p); }
  void Up(Vector2 p) { input->QueuePointer(PointerPhase::Up, p); }
  void Tap(Vector2 p) {
    Down(p);
    Up(p);
    engine.Step();
  }
  // Press at from, move in steps (one frame each) to to, release there.
  void Drag(Vector2 from, Vector2 to, int steps = 5) {
    Down(from);
    engine.Step();
    for (int i = 1; i <= steps; ++i) {
      MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      engine.Step();
    }
    Up(to);
    engine.Step();
  }
};

}  // namespace tuvari::test
