#include "app/demo_scene.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

class DemoGreeter : public Component {
 protected:
  void Start() override { Log::Info("Demo scene started"); }
  void OnApplicationFocus(bool hasFocus) override { Log::Info(hasFocus ? "Focus gained" : "Focus lost"); }
  void OnApplicationQuit() override { Log::Info("Quit"); }
};

}  // namespace

void RegisterDemoScene(Engine& engine) {
  engine.Scenes().AddToBuild("Demo", [](Engine& e) { e.CreateObject("Greeter")->AddComponent<DemoGreeter>(); });
}

}  // namespace tuvari
