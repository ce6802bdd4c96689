#pragma once
#include <string>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/service_root.h"
#include "gameplay/game_mode_controller.h"
#include "meta/ui_controller.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {

// What a meta screen leans on: the application root (its profile and the
// click), the service root with the play panel, and the switchboard with a
// currency bar and a tab bar panel, under a 1080 x 1920 canvas.
class ScreenTest : public MetaTest {
 protected:
  void BuildBase() {
    engine.SetScreenSize(1080, 1920);
    GameObject* appObject = engine.CreateObject("App");
    auto* source = appObject->AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    auto* app = appObject->AddComponent<App>();
    app->_ButtonClip = AudioClipLibrary::Get("click");
    app->_Source = source;

    GameObject* rootObject = engine.CreateObject("ServiceRoot");
    context = rootObject->AddComponent<Context>();
    modes = engine.CreateObject("PlayPanel")->AddComponent<GameModeController>();
    context->_gameModeController = modes;

    canvas = &CreateUiObject(engine, "Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    ui = canvas->AddComponent<UIController>();
    ui->_Currencies = &CreateUiObject(engine, "Currencies", canvas);
    ui->_Navigation = &CreateUiObject(engine, "Navigation", canvas);
  }
  // A text under the canvas.
  Text& Label(const std::string& name, GameObject* parent = nullptr) {
    return *CreateUiObject(engine, name, parent ? parent : canvas).AddComponent<Text>();
  }
  int Clicks() { return AudioSystem::Of(engine).Recording()->CountPlayed("click"); }
  static bool Shown(const Handle<GameObject>& object) { return object && object->ActiveSelf(); }

  GameObject* canvas = nullptr;
  Context* context = nullptr;
  UIController* ui = nullptr;
  GameModeController* modes = nullptr;
};

}  // namespace tuvari::test
