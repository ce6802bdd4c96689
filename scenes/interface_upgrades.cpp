#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/authored_upgrades.h"
#include "meta/panel.h"
#include "meta/upgrade_manager.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;
using ChildType = UpgradeManager::ButtonChildType;

constexpr Vector2 kButtonSize{340, 180};
constexpr float kSectionSpacing = 300;
constexpr float kFirstSectionY = 450;

// The button sprite and the label child's starting text per child type.
struct ChildLook {
  const char* sprite;
  const char* label;
};
constexpr ChildLook kChildLooks[] = {
    {"button", "UPGRADE"},        {"button_off", "WATCH AD"}, {"button_on", "<sprite=1> GEMS"},
    {"button", "<sprite=6> SHARE"}, {"button", ""},           {"button", ""},
    {"button", ""},               {"button", ""},             {"button", ""},
};

// A label child: the text over the whole button, with the lock icon at its left.
// The first child also shows "UNLOCK PREVIOUS" on a locked row's pale button,
// so its text is dark: it reads there and on the open button's face.
void LabelChild(Engine& engine, GameObject& button, const char* name, const char* text, bool first) {
  GameObject& child = Fill(engine, name, &button);
  Text& label = AddLabel(engine, "Text", &child, text, 40, kCentre, {0, 0}, {0, 0});
  auto* rect = label.GetGameObject().GetComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetOffsetMin({20.445f, 0});
  rect->SetOffsetMax({-20.445f, 0});
  label.SetColor(first ? kLabelColour : Color::White());
  if (first) ReadsWhenDimmed(label);
  GameObject& lock = Hidden(Node(engine, "Lock", &child, {0, 0.5f}, {60, 0}, {70, 70}));
  AddImage(lock, "icon_lock").type = Image::Type::Simple;
}

Button& UpgradeButton(Engine& engine, GameObject& section, int index) {
  GameObject& element =
      Node(engine, "UpgradeStep" + std::to_string(index), &section, kCentre, {280, 0}, kButtonSize);
  AddImage(element, "button");
  auto* button = element.AddComponent<Button>();
  // No press feel: the ladder pulses the current step's scale. No guard: the
  // ladder switches its steps on and off, and its share and gem steps wait
  // for their own answer.
  AddFeel(*button, {.press = false});
  static constexpr const char* kChildNames[] = {"TextOnly", "Ad", "Gem", "Share", "Egg", "Pipes", "Die", "Rank", "Task"};
  for (int child = 0; child <= static_cast<int>(ChildType::Task); ++child)
    LabelChild(engine, element, kChildNames[child], kChildLooks[child].label, child == 0);
  return *button;
}

void Section(Engine& engine, GameObject& screen, UpgradeManager& ladder, int index) {
  const auto i = static_cast<size_t>(index);
  GameObject& section = Node(engine, "Section" + std::to_string(index), &screen, kCentre,
                             {0, kFirstSectionY - kSectionSpacing * static_cast<float>(index)}, {960, 260});
  AddImage(section, "panel");
  ladder._Sections[i] = section.GetComponent<RectTransform>();
  GameObject& icon = Node(engine, "BirdIcon", &section, kCentre, {-360, 0}, {180, 180});
  ladder._BirdIcons[i] = &AddImage(icon, "bird");
  ladder._BirdIcons[i]->type = Image::Type::Simple;
  ladder._AmountText[i] = &AddLabel(engine, "Amount", &section, "", 44, kCentre, {-60, 0}, {380, 200});
  // A locked row is dimmed to 0.4 as a whole; its amount and its button's
  // "UNLOCK PREVIOUS" keep their full strength.
  ReadsWhenDimmed(*ladder._AmountText[i]);
  ladder._Buttons[i] = &UpgradeButton(engine, section, index);
  GameObject& check = Hidden(Node(engine, "Check", &section, kCentre, {280, 0}, {140, 140}));
  AddImage(check, "icon_check").type = Image::Type::Simple;
  ladder._Checks[i] = &check;
  ladder._Previous[i] = &Hidden(Node(engine, "Previous", &section, kCentre, {280, 130}, {120, 40}));
}

// Every level taken: the ladder stays drawn, dimmed, around a card over its
// middle two rows. The card hides those two whole, reaching half way into the
// gaps beside them, so no part of a row shows through under its text.
void ComingSoon(Engine& engine, GameObject& screen, UpgradeManager& ladder) {
  const float middle = kFirstSectionY - kSectionSpacing * 1.5f;
  GameObject& card = Node(engine, "ComingSoon", &screen, kCentre, {0, middle}, {1000, kSectionSpacing * 2});
  AddImage(card, "panel");
  AddLabel(engine, "Text", &card, "MORE UPGRADES\nCOMING SOON", 80, kCentre, {0, 0}, {900, 260});
  ladder._ComingSoon = &Hidden(card);
}

void CloseButton(Engine& engine, GameObject& screen) {
  Handle<GameObject> panel(&screen);
  Button& close = AddButton(engine, "UpgradeCloseButton", &screen, "icon_close", "", {1, 1}, {-100, -300}, {120, 120});
  AddFeel(close);
  close.onClick.AddListener([panel] { SetPanel(panel, false); });
}

}  // namespace

void BuildUpgrades(Engine& engine, GameObject& homeTab) {
  // On the home tab beside its main view, so changing tabs hides it with the tab.
  GameObject& screen = Hidden(Fill(engine, "UpgradeScreen", &homeTab));
  AddImage(screen, "", Color{0.98f, 0.93f, 0.8f});
  AddLabel(engine, "Title", &screen, "UPGRADE YOUR BIRD", 64, kTop, {-60, -300}, {760, 120});

  auto* ladder = screen.AddComponent<UpgradeManager>();
  ladder->_upgrades = AuthoredUpgradeLadder();
  for (const ChildLook& look : kChildLooks) ladder->_ButtonSprs.push_back(SpriteLibrary::Get(look.sprite));
  for (int i = 0; i < UpgradeManager::kPositions; ++i) Section(engine, screen, *ladder, i);
  ComingSoon(engine, screen, *ladder);
  auto* sound = screen.AddComponent<AudioSource>();
  sound->SetClipByName("upgrade");
  sound->SetPlayOnAwake(false);
  CloseButton(engine, screen);
  AddHomeShortcut(engine, homeTab, "UpgradeButton", "BIRD", "bird_icon", screen);
}

}  // namespace tuvari::InterfaceParts
