#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"

namespace tuvari::test {

// An engine with the UI event system (which keeps the canvases up to date), a
// main camera and one overlay canvas on a 1000 x 2000 pixel screen.
class UiTestCanvas : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* canvas = nullptr;
  Camera* camera = nullptr;

  void SetUp() override {
    engine.SetScreenSize(1000, 2000);
    UiEventSystem::Install(engine);
    GameObject* cameraObject = engine.CreateObject("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    camera = cameraObject->AddComponent<Camera>();
    canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }

  // A centred element of the given size under `parent` (the canvas when null).
  RectTransform& Element(const std::string& name, float w, float h, GameObject* parent = nullptr) {
    GameObject& object = CreateUiObject(engine, name, parent ? parent : canvas);
    auto* rect = object.GetComponent<RectTransform>();
    rect->SetSizeDelta({w, h});
    return *rect;
  }
};

}  // namespace tuvari::test
