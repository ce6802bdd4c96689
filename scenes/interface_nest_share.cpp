#include <array>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/interface_quest_nest.h"
#include "scenes/ui_kit.h"
#include "services/bottom_menu_share.h"
#include "services/take_screenshot.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

// The cards in share order, with the picture each one sends.
struct Card {
  const char* button;
  const char* sprite;
};
constexpr std::array<Card, 4> kCards{{
    {"ShareCardIconButton", "bird_icon"},
    {"ShareCardSplashButton", "cloud"},
    {"ShareCardClassicButton", "trophy"},
    {"ShareCardQuestButton", "icon_map"},
}};

// Covers the whole screen for a moment once the capture is written.
GameObject& Flash(Engine& engine, GameObject& host) {
  GameObject& flash = Hidden(Fill(engine, "ScreenshotFlash", &host));
  AddImage(flash, "", Color{1, 1, 1, 0.8f});
  return flash;
}

void Preview(Engine& engine, GameObject& host, TakeScreenshot& shot) {
  GameObject& card = Dialog(engine, "ScreenshotPreview", &host, {760, 1500});
  AddLabel(engine, "Title", &card, "MY NEST", 64, kTop, {0, -80}, {700, 100});
  // The capture keeps the screen's shape: 1080 x 1920 scaled down.
  GameObject& picture = Node(engine, "ScreenshotImage", &card, kCentre, {0, 0}, {630, 1120});
  AddImage(picture, "white").preserveAspect = true;
  Handle<TakeScreenshot> owner(&shot);
  Button& close = AddButton(engine, "ScreenshotCloseButton", &card, "button", "CLOSE", kBottom, {0, 90}, {360, 110});
  AddFeel(close, {.click = false});  // the preview's close plays the click
  close.onClick.AddListener([owner] {
    if (owner) owner->CloseScreenshot();
  });
  shot.capturedImageDislpla = &Hidden(picture);
  shot.screenshotParent = &Hidden(*card.GetParent());
}

void CardRow(Engine& engine, GameObject& card, BottomMenuShare& menu, int index) {
  const Card& c = kCards[static_cast<size_t>(index)];
  const float y = -190 - 330 * static_cast<float>(index);
  GameObject& row = Node(engine, std::string("ShareCard") + std::to_string(index), &card, kTop, {0, y}, {900, 300});
  AddImage(Node(engine, "Picture", &row, kLeft, {130, 0}, {220, 220}), c.sprite);
  Text& text = AddLabel(engine, "Text", &row, "", 26, kCentre, {20, 0}, {400, 280});
  Handle<BottomMenuShare> owner(&menu);
  Button& share = AddButton(engine, c.button, &row, "button", "SHARE", kRight, {-120, 0}, {200, 110});
  AddFeel(share);
  share.onClick.AddListener([owner, index] {
    if (owner) owner->ShareButtonPressed(index);
  });
  menu.shareTextObjects.push_back(&text);
  menu.shareTextures.push_back(SpriteLibrary::Get(c.sprite));
}

// The four ready-made cards; their texts are rewritten each time the menu opens.
GameObject& ShareMenu(Engine& engine, GameObject& host) {
  GameObject& card = Dialog(engine, "ShareMenu", &host, {960, 1620});
  GameObject& panel = *card.GetParent();
  AddLabel(engine, "Title", &card, "SHARE", 64, kTop, {0, -70}, {800, 100});
  auto* menu = panel.AddComponent<BottomMenuShare>();
  for (int i = 0; i < static_cast<int>(kCards.size()); ++i) CardRow(engine, card, *menu, i);
  Handle<GameObject> self(&panel);
  Button& close = AddButton(engine, "ShareMenuCloseButton", &card, "button", "CLOSE", kBottom, {0, 90}, {360, 110});
  AddFeel(close);
  close.onClick.AddListener([self] { SetPanel(self, false); });
  return Hidden(panel);
}

// The nest screen's share area: the screenshot button and the button of the share menu.
GameObject& ShareArea(Engine& engine, GameObject& nest, TakeScreenshot& shot, GameObject& menu) {
  // Beside the title, clear of the views and the tab bar; the two buttons stand
  // apart, so a tap near SHARE's end does not open the menu.
  GameObject& area = Node(engine, "NestShareArea", &nest, kTop, {0, -330}, {1040, 130});
  Handle<TakeScreenshot> owner(&shot);
  Button& capture = AddButton(engine, "NestShareButton", &area, "button", "SHARE", kCentre, {265, 0}, {250, 110});
  AddFeel(capture, {.click = false});  // the capture plays the click
  capture.onClick.AddListener([owner] {
    if (owner) owner->TakeAShot();
  });
  Handle<GameObject> cards(&menu);
  Button& menuButton = AddButton(engine, "NestShareMenuButton", &area, "icon_share", "", kCentre, {455, 0}, {110, 110});
  AddFeel(menuButton);
  menuButton.onClick.AddListener([cards] { SetPanel(cards, true); });
  return area;
}

}  // namespace

// The screenshot flow lives on its own node beside the screens, drawn over the
// tab bar, and stays awake while its controls are hidden for the capture:
// the capture's routine runs on it.
void BuildNestShare(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject* home = ui._Home.Get();
  Transform* found = home ? home->GetTransform().Find("NestScreen") : nullptr;
  if (!found) return;
  GameObject& host = Fill(engine, "NestShare", &uiParent);
  auto* shot = host.AddComponent<TakeScreenshot>();
  shot->myShareType = TakeScreenshot::ShareType::Nest;
  Preview(engine, host, *shot);
  GameObject& menu = ShareMenu(engine, host);
  shot->blink = &Flash(engine, host);
  GameObject& area = ShareArea(engine, found->GetGameObject(), *shot, menu);
  // Only what is always shown on the nest tab: the capture shows these again afterwards.
  shot->itemsToDisable = {&area, ui._Navigation};
}

}  // namespace tuvari::InterfaceParts
