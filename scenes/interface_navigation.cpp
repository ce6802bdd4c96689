/*
 * Builds the tab bar and fills the parallel lists of UniNavigation. One pass of the loop makes a
 * tab's button, icon and label and appends an entry to the lists, so an index means the same tab
 * in all of them. The screens are looked up by name below ui._Home, so home and its screens have
 * to exist before BuildNavigation runs. The bar itself goes to the UIController and, if there is
 * one, to the HomePage.
 */
#include "engine/core/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/home_page.h"
#include "meta/uni_navigation.h"
#include "meta/ui_controller.h"
#include "scenes/button_feel.h"
#include "scenes/persistent_interface.h"
#include "scenes/ui_kit.h"

namespace tuvari::InterfaceParts {
namespace {

struct Tab {
  const char* button;
  const char* icon;
  const char* label;
  const char* screen;
};
// The order here is the order on the bar from left to right and the index in UniNavigation's
// lists. The last string has to equal the name of a child of home, as "NestScreen" does in
// BuildNestScreen.
constexpr Tab kTabs[UniNavigation::kTabCount] = {
    {"NestTab", "icon_nest", "NEST", "NestScreen"},     {"ShopTab", "icon_shop", "SHOP", "ShopScreen"},
    {"HomeTab", "icon_home", "HOME", "HomeScreen"},     {"EarnTab", "icon_earn", "EARN", "EarnScreen"},
    {"InviteTab", "icon_share", "INVITE", "InviteScreen"},
};
constexpr float kTabWidth = 1080.0f / UniNavigation::kTabCount;
constexpr float kIconRestY = 10;
constexpr float kIconLiftedY = 45;

// Looks at direct children only and returns the first match. The pointer does not own the screen;
// a null home or an unknown name gives null.
GameObject* ScreenNamed(GameObject* home, const char* name) {
  if (!home) return nullptr;
  for (const auto& child : home->Children())
    if (child->GetName() == name) return child.get();
  return nullptr;
}

}  // namespace

void BuildNavigation(Engine& engine, GameObject& uiParent, UIController& ui) {
  using namespace UiKit;
  GameObject& bar = Hidden(Node(engine, "Navigation", &uiParent, {0.5f, 0}, {0, 140}, {1080, 280}));
  ui._Navigation = &bar;
  if (HomePage* page = ui.homePage.Get()) page->_Navigation = &bar;

  auto* navigation = bar.AddComponent<UniNavigation>();
  for (int i = 0; i < UniNavigation::kTabCount; ++i) {
    const Tab& tab = kTabs[i];
    // The 2 is the middle index of five tabs: with a width of 216, tab 0 stands at -432, tab 2 at
    // 0 and tab 4 at 432. Another number of tabs needs another middle.
    const float x = (static_cast<float>(i) - 2) * kTabWidth;
    Button& button = AddButton(engine, tab.button, &bar, "button_off", "", {0.5f, 0.5f}, {x, 0},
                               {kTabWidth - 8, navigation->_defaultTabHeight});
    AddFeel(button);
    GameObject& icon = Node(engine, "Icon", &button.GetGameObject(), {0.5f, 0.5f}, {0, kIconRestY}, {120, 120});
    AddImage(icon, tab.icon);
    Text& label = AddLabel(engine, "Label", &button.GetGameObject(), tab.label, 40, {0.5f, 0}, {0, 40}, {200, 60});
    label.SetColor(Color::White());

    navigation->buttons.push_back(&button);
    // A screen that is not found is still pushed, as null, so the entries after it keep their
    // index.
    navigation->screens.push_back(ScreenNamed(ui._Home.Get(), tab.screen));
    navigation->onSquares.push_back(SpriteLibrary::Get("button_on"));
    navigation->offSquares.push_back(SpriteLibrary::Get("button_off"));
    navigation->_Icons.push_back(icon.GetComponent<RectTransform>());
    navigation->_Text.push_back(&label.GetGameObject());
    navigation->activeIconPos.push_back(kIconLiftedY);
  }
}

}  // namespace tuvari::InterfaceParts
