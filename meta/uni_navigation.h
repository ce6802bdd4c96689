#pragma once
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "foundation/singleton_component.h"

namespace tuvari {

class Button;
class RectTransform;

// The bottom tab bar: five tab buttons, one screen per tab. Selecting a tab
// grows its button, lifts its icon, shows its label and its screen, and
// hides the previous screen. Tab 1 is the shop, tab 2 home (selected when
// the bar wakes; it also shows the currency bar), tab 3 the earn page.
class UniNavigation : public SingletonComponent<UniNavigation> {
 public:
  static constexpr int kTabCount = 5;
  static constexpr int kShopTab = 1;
  static constexpr int kHomeTab = 2;
  static constexpr int kEarnTab = 3;
  static constexpr float kTabTweenSeconds = 0.3f;

  std::vector<Handle<Button>> buttons;
  std::vector<Handle<GameObject>> screens;
  std::vector<SpriteRef> onSquares;
  std::vector<SpriteRef> offSquares;
  std::vector<Handle<RectTransform>> _Icons;
  std::vector<Handle<GameObject>> _Text;
  std::vector<float> activeIconPos;
  float _selectedTabHeight = 277.545f;
  float _defaultTabHeight = 252.4029f;
  std::vector<float> nonActiveIconPos;  // the icons' laid-out heights, read when the bar wakes
  int selectedIndex = -1;
  // Raised with the newly selected tab once its screen is shown.
  Event<int> OnTabSelected;

  // Selects a tab; selecting the selected one changes nothing.
  void OnButtonSelected(int index);
  // Makes the shop tab's button interactable with its "on" sprite.
  void SetShopButtonActive();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  void TweenTab(int tab, bool selected);
  void RefreshButtonSprites();
  static void SetButtonSprite(Button& button, const SpriteRef& sprite);
};

}  // namespace tuvari
