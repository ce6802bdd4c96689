/*
 * Builds the home view's feather readouts and fold-out column, the currency bar, and the lock on
 * the earn tab. BuildHomePage has to run before AddHomeShortcut, because a shortcut is stacked
 * into the column that DropDown creates and is refused when there is none. The stacking keeps no
 * counter: the column's current height is the state, and it tells where the next button goes.
 * LockEarnTab works on finished objects, so the navigation bar and the home tree must already be
 * registered with the UIController.
 */
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/currency_per_minute.h"
#include "meta/custom_drop_down_panel.h"
#include "meta/earn_page.h"
#include "meta/gem_text.h"
#include "meta/home_page.h"
#include "meta/navigation_shop.h"
#include "meta/panel.h"
#include "meta/shortcut_view.h"
#include "meta/top_currency.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/home_demo.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

using namespace UiKit;

constexpr float kDropDownWidth = 190;
constexpr float kShortcutHeight = 170;
// Added after each button, the last one included, so a shortcut takes 170 + 20 = 190 units of the
// column.
constexpr float kShortcutGap = 20;

// Looks through the direct children and returns the first with exactly this name. A null parent
// gives null, so LockEarnTab can pass the navigation in unchecked.
GameObject* ChildNamed(GameObject* parent, const char* name) {
  if (!parent) return nullptr;
  for (const auto& child : parent->Children())
    if (child->GetName() == name) return child.get();
  return nullptr;
}

// The collapsible column on the left: the arrow on top, the buttons below it
// (added by AddHomeShortcut), clipped as the column shrinks.
void DropDown(Engine& engine, GameObject& homeScreen) {
  GameObject& panel = Node(engine, "DropDownPanel", &homeScreen, {0, 0.5f}, {kDropDownWidth / 2 + 30, 420},
                           {kDropDownWidth, 120});
  // With its pivot on the top edge the panel grows downwards as AddHomeShortcut makes it taller,
  // and the arrow button stays where it is.
  panel.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
  auto* dropDown = panel.AddComponent<CustomDropDownPanel>();
  Button& toggle = AddButton(engine, "DropDownButton", &panel, "button", "", kTop, {0, -50}, {kDropDownWidth, 100});
  AddFeel(toggle);
  // The panel flips the arrow upside down (its y scale) while open. The art,
  // which points right, is turned on a child to point down, so the flip
  // turns it over: down to open the folded panel, up to fold the open one.
  GameObject& arrow = Node(engine, "Arrow", &toggle.GetGameObject(), kCentre, {0, 0}, {70, 70});
  GameObject& art = Node(engine, "ArrowArt", &arrow, kCentre, {0, 0}, {70, 70});
  AddImage(art, "icon_arrow", Color::White());
  art.GetTransform().SetLocalEulerAngles({0, 0, -90});
  // Starts 110 below the panel's top, 10 under the 100-high arrow button, and has no height until
  // shortcuts are added.
  GameObject& content = Node(engine, "Content", &panel, kTop, {0, -110}, {kDropDownWidth, 0});
  content.GetComponent<RectTransform>()->SetPivot({0.5f, 1});
  content.AddComponent<RectMask2D>();
  dropDown->_homePage = &homeScreen;
  dropDown->_content = content.GetComponent<RectTransform>();
  dropDown->_arrowIcon = &arrow;
  dropDown->_dropDownButton = &toggle;
}

}  // namespace

// Returns null without creating anything when the tab has no column. Otherwise the order of the
// calls is the order of the buttons from top to bottom.
Button* AddHomeShortcut(Engine& engine, GameObject& homeTab, const char* buttonName, const char* label,
                        const char* icon, GameObject& view) {
  // The true argument includes inactive objects in the search, which matters because the home tab
  // is built switched off.
  auto* dropDown = homeTab.GetComponentInChildren<CustomDropDownPanel>(true);
  RectTransform* content = dropDown ? dropDown->_content.Get() : nullptr;
  if (!content) return nullptr;
  // The column grows by one button; its open height is read when the panel starts.
  const float top = content->GetSizeDelta().y;
  content->SetSizeDelta({kDropDownWidth, top + kShortcutHeight + kShortcutGap});
  // The panel grows by the same 190, from 120 to 310 with the first shortcut, so it keeps
  // enclosing both the arrow button and the content.
  if (auto* panel = dropDown->GetGameObject().GetComponent<RectTransform>())
    panel->SetSizeDelta({kDropDownWidth, panel->GetSizeDelta().y + kShortcutHeight + kShortcutGap});
  // On the first call top is 0 and the button's centre lies at -85; on the second top is 190 and
  // the centre lies at -275.
  Button& button = AddButton(engine, buttonName, &content->GetGameObject(), "button", "", kTop,
                             {0, -top - kShortcutHeight / 2}, {kDropDownWidth, kShortcutHeight});
  AddFeel(button);
  AddImage(Node(engine, "Icon", &button.GetGameObject(), kTop, {0, -55}, {80, 80}), icon);
  AddLabel(engine, "Label", &button.GetGameObject(), label, 38, {0.5f, 0}, {0, 35}, {kDropDownWidth, 50})
      .SetColor(Color::White());
  CustomDropDownPanel::ButtonViewWrapper wrapper;
  wrapper._button = &button;
  wrapper._view = &view;
  dropDown->_buttons.push_back(wrapper);
  // The view is paired with the home view that DropDown stored. Each call adds another
  // ShortcutView, so pass a given view once.
  view.AddComponent<ShortcutView>()->_hidden = dropDown->_homePage;
  return &button;
}

namespace {

// The gem part of the bar: its icon, the balance and the burst that flies to a target.
GameObject& GemPart(Engine& engine, GameObject& bar, TopCurrency& top) {
  GameObject& gems = Node(engine, "Gems", &bar, {0.75f, 0.5f}, {0, 0}, {460, 120});
  AddImage(Node(engine, "GemIcon", &gems, {0, 0.5f}, {60, 0}, {90, 90}), "icon_gem");
  AddLabel(engine, "GemText", &gems, "0", 56, kCentre, {40, 0}, {340, 120}).GetGameObject().AddComponent<GemText>();
  GameObject& burst = Hidden(Node(engine, "GemSpend", &gems, {0, 0.5f}, {60, 0}, {90, 90}));
  auto* particles = burst.AddComponent<UiParticleBurst>();
  particles->sprite = SpriteLibrary::Get("icon_gem");
  // The burst's object is switched off again once its particles are done.
  particles->onFinished.AddListener([shown = Handle<GameObject>(&burst)] { SetPanel(shown, false); });
  top._Gems = &gems;
  top._GemSpend = particles;
  return gems;
}

}  // namespace

void BuildHomePage(Engine& engine, GameObject& homeScreen, HomePage& page) {
  page._FeatherAmount =
      &AddLabel(engine, "FeatherAmount", &homeScreen, "0 <sprite=0> / MIN", 56, kTop, {0, -560}, {900, 90});
  page._FeatherCounter = &AddLabel(engine, "FeatherCounter", &homeScreen, "0 <sprite=0>", 48, kTop, {0, -650}, {900, 80});
  page.idlePrefab = HomeDemo::Template();
  DropDown(engine, homeScreen);
}

void BuildCurrencyBar(Engine& engine, GameObject& uiParent, UIController& ui) {
  GameObject& bar = Hidden(Node(engine, "Currencies", &uiParent, kTop, {0, -100}, {1000, 140}));
  AddImage(bar, "panel", Color{1, 1, 1, 0.9f});
  auto* top = bar.AddComponent<TopCurrency>();
  // The two halves are anchored at a quarter and three quarters of the 1000-wide bar, so the
  // feathers span 20 to 480 and the gems 520 to 980.
  GameObject& feathers = Node(engine, "Feathers", &bar, {0.25f, 0.5f}, {0, 0}, {460, 120});
  AddImage(Node(engine, "FeatherIcon", &feathers, {0, 0.5f}, {60, 0}, {90, 90}), "icon_feather");
  ui._FeatherText = &AddLabel(engine, "FeatherText", &feathers, "0", 56, kCentre, {40, 0}, {340, 120});
  GemPart(engine, bar, *top);
  ui._Currencies = &bar;
  // The idle income pays whichever screen is up, once the interface is switched on.
  CreateUiObject(engine, "CurrencyPerMinute", &uiParent).AddComponent<CurrencyPerMinute>();
}

// Does nothing unless an EarnTab sits directly under the navigation. Each call adds another lock
// and badge, so call it once.
void LockEarnTab(Engine& engine, UIController& ui) {
  GameObject* tab = ChildNamed(ui._Navigation.Get(), "EarnTab");
  if (!tab) return;
  auto* lock = tab->AddComponent<NavigationShop>();
  // The grey material is put on no image here; the lock holds it beside its list of images.
  lock->_Desat = std::make_shared<Material>("Desaturate");
  lock->_Desat->SetColor(Color{0.45f, 0.45f, 0.45f});
  if (GameObject* icon = ChildNamed(tab, "Icon")) lock->imgs.push_back(icon->GetComponent<Image>());
  GameObject& badge = Hidden(Node(engine, "Notification", tab, {1, 1}, {-40, -40}, {50, 50}));
  AddImage(badge, "white", Color{0.9f, 0.2f, 0.2f});
  lock->_Notification = &badge;
  // Inactive objects count here too, since the home tree starts hidden. With no home registered,
  // _EarnPage keeps its default.
  if (GameObject* home = ui._Home.Get()) lock->_EarnPage = home->GetComponentInChildren<EarnPage>(true);
}

}  // namespace tuvari::InterfaceParts
