/*
 * Keeps the tab bar's buttons, icons, labels and screens in step with selectedIndex. Awake records
 * the icons' resting heights and selects the home tab, Start wires the clicks, and each click goes
 * to OnButtonSelected, which animates the tabs, swaps the screens and raises OnTabSelected. The
 * lists run parallel, with the tab number as the index into each.
 */
#include "meta/uni_navigation.h"

#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"

namespace tuvari {
namespace {

constexpr float kSpriteRefreshDelay = 0.01f;  // real seconds

// Null for an index outside the list, so -1 and lists shorter than the button list need no
// separate check. The pointer points into the list and holds only while the list is unchanged.
template <class T>
const T* ValueAt(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void UniNavigation::Awake() {
  SetInstance();
  nonActiveIconPos.clear();
  // Read before the selection below starts to move the home icon. A missing icon still adds a 0,
  // which keeps the later entries at their tab numbers.
  for (const Handle<RectTransform>& icon : _Icons) nonActiveIconPos.push_back(icon ? icon->GetAnchoredPosition().y : 0);
  OnButtonSelected(kHomeTab);
}

void UniNavigation::Start() {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    if (Button* button = At(buttons, i)) button->onClick.AddListener([this, i] { OnButtonSelected(i); }, this);
  }
}

void UniNavigation::OnEnable() {
  // The link ties the call to this component, which the lambda captures as a raw pointer.
  Tweens::DelayedCall(kSpriteRefreshDelay, [this] { RefreshButtonSprites(); }).SetLink(*this);
}

void UniNavigation::RefreshButtonSprites() {
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    Button* button = At(buttons, i);
    if (!button) continue;
    // The sprite follows whether the button can be pressed, not which tab is selected.
    const std::vector<SpriteRef>& squares = button->IsInteractable() ? onSquares : offSquares;
    if (const SpriteRef* sprite = ValueAt(squares, i)) SetButtonSprite(*button, *sprite);
  }
}

void UniNavigation::SetButtonSprite(Button& button, const SpriteRef& sprite) {
  if (auto* image = button.GetComponent<Image>()) image->SetSprite(sprite);
}

void UniNavigation::OnButtonSelected(int index) {
  // selectedIndex starts at -1, so the home selection made in Awake gets past this check.
  if (index == selectedIndex) return;
  const int tabs = static_cast<int>(buttons.size());
  for (int i = 0; i < tabs; ++i) TweenTab(i, i == index);
  if (index != -1)
    if (Button* button = At(buttons, index))
      if (const SpriteRef* sprite = ValueAt(onSquares, index)) SetButtonSprite(*button, *sprite);
  if (GameObject* previous = At(screens, selectedIndex)) previous->SetActive(false);
  if (GameObject* screen = At(screens, index)) screen->SetActive(true);
  if (index == kHomeTab)
    if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_Currencies, true);
  // Changed only after the previous screen is hidden, which needs the old index, and before the
  // event, so listeners read the new one.
  selectedIndex = index;
  OnTabSelected.Raise(index);
}

void UniNavigation::TweenTab(int tab, bool selected) {
  if (Button* button = At(buttons, tab)) {
    RectTransform& rect = *button->GetGameObject().GetOrAddComponent<RectTransform>();
    // Stops a tween left from a quick earlier selection, which would pull the size towards another
    // height.
    Tweens::Kill(&rect.GetTransform());
    const float height = selected ? _selectedTabHeight : _defaultTabHeight;
    Tweens::SizeDelta(rect, {rect.GetSizeDelta().x, height}, kTabTweenSeconds).SetEase(Ease::OutBack);
  }
  if (GameObject* label = At(_Text, tab)) label->SetActive(selected);
  if (RectTransform* icon = At(_Icons, tab)) {
    // A selected icon goes to its active height, any other back to the height read in Awake.
    // Without a listed height no new tween starts.
    const float* y = ValueAt(selected ? activeIconPos : nonActiveIconPos, tab);
    Tweens::Kill(&icon->GetTransform());
    if (y) Tweens::AnchorPosY(*icon, *y, kTabTweenSeconds).SetEase(Ease::OutBack);
  }
}

void UniNavigation::SetShopButtonActive() {
  Button* shop = At(buttons, kShopTab);
  if (!shop) return;
  shop->interactable = true;
  if (const SpriteRef* sprite = ValueAt(onSquares, kShopTab)) SetButtonSprite(*shop, *sprite);
}

}  // namespace tuvari
