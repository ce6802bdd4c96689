/*
 * Assembles the lasting objects of the game and the splash in front of them. Each builder makes
 * one group, and those that later steps must link to return a reference: the service context
 * receives the mode controller from the interface, its scene loader receives the cloud overlay,
 * and the backend object takes the hider of the messenger-only parts. The order of the calls
 * matters both for these links and for the order in which the components wake.
 */
#include "scenes/startup_scene.h"

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/cloud_transition.h"
#include "foundation/coroutine_runner.h"
#include "foundation/scene_loader.h"
#include "foundation/service_root.h"
#include "foundation/tween_move.h"
#include "gameplay/game_mode_controller.h"
#include "meta/authored_configs.h"
#include "meta/configurable_root.h"
#include "meta/egg_reward_controller.h"
#include "meta/meta_hooks.h"
#include "meta/rank_system.h"
#include "meta/splash.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"
#include "services/ads_manager.h"
#include "services/api_key_fetcher.h"
#include "services/api_manager.h"
#include "services/clipboard.h"
#include "services/eos_login.h"
#include "services/firebase_manager.h"
#include "services/messenger_only_objects.h"
#include "services/telegram_linker.h"
#include "services/telegram_share.h"
#include "services/ton_connect_handler.h"
#include "services/ton_ui_manager.h"
#include "services/vendor.h"
#include "services/web_share.h"
#include "services/webgl_logger.h"

namespace tuvari {
namespace {

using namespace UiKit;

constexpr float kCloudsWaitX = 2400;  // the cloud layer waits off to the right
// The clouds at 100 draw over the splash at 50, so a transition that starts on the splash covers
// it.
constexpr int kCloudSortingOrder = 100;
constexpr int kSplashSortingOrder = 50;

// The marker component keeps the object through a scene load. An object created without it has to
// be kept by other means, as the cloud overlay does for itself.
GameObject* KeptObject(Engine& engine, const char* name) {
  GameObject* object = engine.CreateObject(name);
  object->AddComponent<KeepAcrossScenes>();
  return object;
}

void BuildApp(Engine& engine) {
  GameObject* object = KeptObject(engine, "App");
  auto* source = object->AddComponent<AudioSource>();
  // The source makes no sound by itself on waking; it is there for App, which receives it below
  // together with the click clip.
  source->SetPlayOnAwake(false);
  auto* app = object->AddComponent<App>();
  app->_ButtonClip = AudioClipLibrary::Get("click");
  app->_Source = source;
}

// The context comes back only partly linked: BuildStartupScene fills in _gameModeController and
// the loader's cloudTransition once the objects they point to exist.
Context& BuildServiceRoot(Engine& engine) {
  GameObject* root = engine.CreateObject("ServiceRoot");
  auto* context = root->AddComponent<Context>();
  context->sceneLoader = root->AddComponent<SceneLoader>();
  auto* configs = root->AddComponent<ConfigurableRoot>();
  // Both configurations are filled in before the reward controller and the rank system are added,
  // so neither of these ever sits beside an empty configuration root.
  configs->_playerRankConfig = AuthoredPlayerRankConfig();
  configs->_eggRewardsConfig = AuthoredEggRewardsConfig();
  context->_configurableRoot = configs;
  context->_eggRewardController = root->AddComponent<EggRewardController>();
  root->AddComponent<RankSystem>();
  return *context;
}

// Only the backend object is returned, because the messenger hider is added to it afterwards;
// adverts and the task queue get kept objects of their own.
GameObject& BuildServices(Engine& engine) {
  KeptObject(engine, "Ads")->AddComponent<AdsManager>();
  KeptObject(engine, "Tasks")->AddComponent<CoroutineRunner>();
  GameObject* backend = KeptObject(engine, "Backend");
  backend->AddComponent<APIKeyFetcher>();
  backend->AddComponent<Vendor>();
  backend->AddComponent<ApiManager>();
  backend->AddComponent<FirebaseManager>();
  backend->AddComponent<TelegramShare>();
  backend->AddComponent<TelegramLinker>();
  backend->AddComponent<Clipboard>();
  backend->AddComponent<WebShare>();
  backend->AddComponent<WebGLLogger>();
  return *backend;
}

// The messenger host's wallet connection, in the airdrop panel; the hider on
// the backend object keeps it switched off while no host shows it.
void BuildMessengerOnlyObjects(Engine& engine, GameObject& backend, UIController& ui) {
  // Added before the lookups, so the hider exists with an empty list even when the airdrop panel
  // or its card is absent; in that case only the wallet button is left out.
  auto* hider = backend.AddComponent<MessengerOnlyObjects>();
  GameObject* airdrop = ui._Airdrop.Get();
  // The card is found by its name, so renaming it where it is built would drop the button without
  // an error.
  Transform* card = airdrop ? airdrop->GetTransform().Find("Card") : nullptr;
  if (!card) return;
  GameObject& tonConnect =
      AddFeel(AddButton(engine, "TonConnectButton", &card->GetGameObject(), "button_on", "TON WALLET", kTop,
                        {0, -200}, {560, 90}))
          .GetGameObject();
  tonConnect.AddComponent<TonConnectHandler>();
  tonConnect.AddComponent<TonUIManager>();
  hider->tgObjects.push_back(&tonConnect);
}

// The overlay keeps itself across loads and switches itself off when it wakes.
CloudTransition& BuildCloudTransition(Engine& engine) {
  GameObject& overlay = Fill(engine, "CloudTransition", &ScaledCanvas(engine, "CloudCanvas", kCloudSortingOrder));
  auto* cloud = overlay.AddComponent<CloudTransition>();
  GameObject& layer = Fill(engine, "Clouds", &overlay);
  auto* layerRect = layer.GetComponent<RectTransform>();
  // Fill gave the layer the overlay's full size; this offset moves it sideways as a whole and
  // leaves that size unchanged.
  layerRect->SetAnchoredPosition({kCloudsWaitX, 0});
  AddImage(layer, "", Color{0.97f, 0.98f, 1.0f});
  // The clouds step down a diagonal, each 200 right of and 400 below the one before, from (-300,
  // 600) to (300, -600).
  for (int i = 0; i < 4; ++i)
    AddImage(Node(engine, "Cloud", &layer, {0.5f, 0.5f}, {-300.0f + 200.0f * static_cast<float>(i), 600.0f - 400.0f * static_cast<float>(i)}, {700, 350}), "cloud");
  auto* in = layer.AddComponent<TweenMove>();
  in->_TargetComponent = layerRect;
  in->_Duration = 0.5f;
  cloud->_In = in;
  // The transition needs both rectangles: the overlay as _self, and as _child the same layer that
  // the tween moves.
  cloud->_self = overlay.GetComponent<RectTransform>();
  cloud->_child = layerRect;
  return *cloud;
}

// Neither the camera nor the canvas gets a keep marker, so the next scene load can discard them
// together with the main camera tag.
void BuildSplash(Engine& engine, GameObject* uiParent) {
  GameObject* camera = engine.CreateObject("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->AddComponent<Camera>()->SetOrthographicSize(10);

  GameObject& screen = Fill(engine, "SplashScreen", &ScaledCanvas(engine, "SplashCanvas", kSplashSortingOrder));
  AddImage(screen, "", Color{0.98f, 0.78f, 0.2f});
  AddImage(Node(engine, "Logo", &screen, {0.5f, 0.5f}, {0, 200}, {400, 300}), "bird");
  AddLabel(engine, "Name", &screen, "TUVARI BIRD", 110, {0.5f, 0.5f}, {0, -120}, {1000, 160});
  screen.AddComponent<Splash>()->_UIParent = uiParent;
}

}  // namespace

void BuildStartupScene(Engine& engine) {
  // The hooks go in before any object is created, so the components built below find them
  // installed.
  MetaHooks::Install();
  BuildApp(engine);
  Context& context = BuildServiceRoot(engine);
  PersistentInterface ui = BuildPersistentInterface(engine);
  context._gameModeController = ui.gameModes;
  // The interface has to exist by now, because the wallet button goes into its airdrop panel.
  // BuildServices runs first, as an argument, and supplies the object that carries the hider.
  BuildMessengerOnlyObjects(engine, BuildServices(engine), *ui.switchboard);
  ui.switchboard->eOSLogin = KeptObject(engine, "EOS")->AddComponent<EOSLogin>();
  context.sceneLoader->cloudTransition = &BuildCloudTransition(engine);
  // The splash comes last, when the interface parent it is given and the loader's cloud transition
  // are both in place.
  BuildSplash(engine, ui.uiParent);
}

}  // namespace tuvari
