#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/home_button.h"
#include "meta/ui_controller.h"
#include "meta/ui_gameover.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

void HomeButtonControl(Engine& engine, GameObject& uiParent, UIController& ui) {
  Button& button = AddButton(engine, "HomeButton", &uiParent, "button_home_0", "", {0, 1}, {110, -300}, {140, 140});
  AddFeel(button, {.guard = ButtonGuard::kSceneLoad});
  auto* home = button.GetGameObject().AddComponent<HomeButton>();
  home->_button = &button;
  for (int i = 0; i < 5; ++i) home->_buttonSprites.push_back(SpriteLibrary::Get("button_home_" + std::to_string(i)));
  ui.HomeButton = &Hidden(button.GetGameObject());
}

void HelmetButtonControl(Engine& engine, GameObject& uiParent, UIController& ui) {
  Button& button = AddButton(engine, "HelmetButton", &uiParent, "button", "", {1, 1}, {-110, -300}, {140, 140});
  // Its handler plays the click; with no helmets left it loads the home screen.
  AddFeel(button, {.click = false, .guard = ButtonGuard::kSceneLoad});
  // The count in the button's lower right corner, on the button's face, under the helmet.
  GameObject& icon = Node(engine, "Icon", &button.GetGameObject(), {0.5f, 0.5f}, {0, 20}, {100, 80});
  AddImage(icon, "helmet");
  Text& count = AddLabel(engine, "HelmetCount", &button.GetGameObject(), "0", 40, {1, 0}, {-45, 26}, {80, 50});
  count.SetColor(Color::White());
  Handle<UIController> switchboard(&ui);
  button.onClick.AddListener([switchboard] {
    if (switchboard) switchboard->helmetClicked();
  });
  ui._helmetCounterText = &count;
  ui.helmetButton = &Hidden(button.GetGameObject());
}

void GameOverPanel(Engine& engine, GameObject& uiParent) {
  GameObject& card = Dialog(engine, "GameOver", &uiParent, {800, 700});
  GameObject& panel = *card.GetParent();
  AddLabel(engine, "Title", &card, "GAME OVER", 80, {0.5f, 1}, {0, -120}, {700, 120});
  Button& retry = AddButton(engine, "PlayAgainButton", &card, "button", "RETRY", {0.5f, 0}, {0, 160}, {440, 160});
  AddFeel(retry, {.guard = ButtonGuard::kSceneLoad});
  Text& safe = AddLabel(engine, "Safe", &card, "YOU ARE SAFE TO LEAVE", 40, {0.5f, 0.5f}, {0, 0}, {700, 80});
  auto* gameOver = panel.AddComponent<UIGameover>();
  gameOver->_PlayAgain = &retry;
  gameOver->safe = &Hidden(safe.GetGameObject());
  Hidden(panel);
}

}  // namespace

void BuildInGame(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& overlay = Hidden(Fill(engine, "Gameplay", &uiParent));
  // At a share of the height, not a distance from the bottom: taller screens
  // see the ground higher up. Below the bus's way in, above the first pipes.
  GameObject& controls = Node(engine, "GameplayUI", &overlay, {0.5f, 0.35f}, {0, 0}, {900, 100});
  ui._flapHint = &AddLabel(engine, "Hint", &controls, "TAP TO FLAP", 48, {0.5f, 0.5f}, {0, 0}, {900, 100}).GetGameObject();
  ui._Gameplay = &overlay;
  ui._GameplayUI = &controls;
  HomeButtonControl(engine, uiParent, ui);
  HelmetButtonControl(engine, uiParent, ui);
  GameOverPanel(engine, uiParent);
}

}  // namespace tuvari::InterfaceParts
