#pragma once
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"

namespace tuvari {

class Button;
class CanvasGroup;
class OfflineEarningsManager;
class RectTransform;
class Text;

// The offline-earnings popup over the home screen: the feathers earned while
// away, collected plain or with one bonus of the current offer window, a
// feather pack bought with gems or the share bonus (the two offers take
// turns from one showing to the next). Collecting pays the balance, counts
// the currency bar up, saves and sends the profile, and closes the popup.
class OfflineEarnings : public Component {
 public:
  static constexpr float kEarningsCountSeconds = 0.5f;
  static constexpr float kBalanceCountDelay = 0.6f;
  static constexpr float kBalanceCountSeconds = 1;
  static constexpr float kFadeSeconds = 0.35f;
  static constexpr float kShrinkSeconds = 0.15f;

  Handle<CanvasGroup> _BG;
  Handle<RectTransform> _Panel;
  Handle<Text> _EarningsText;
  Handle<Button> _Collect;
  Handle<Button> _Collect2x;       // the gem-paid feather pack
  Handle<Button> _Collect2xShare;  // the share bonus
  Handle<GameObject> _Feathers;    // feather effect, on at collection
  Handle<RectTransform> _Outer;
  Handle<RectTransform> _Inner;
  Handle<RectTransform> _Circle;
  Handle<RectTransform> _Feather;  // also where the gem burst flies
  Handle<RectTransform> _EarningText;
  Handle<RectTransform> _CollectBtn;

  float amount = 0;       // earned while away, worked out when the popup is made
  float finalAmount = 0;  // what collecting pays
  std::array<int, 3> gemCosts{100, 175, 300};
  std::array<int, 3> featherCosts{1000, 2000, 4000};
  int ii = 0;  // the pack this popup offers

  // "X" and the amount with up to three decimals.
  static std::string EarningsLabel(float value);
  // The pack button's label: gems, "=", feathers.
  static std::string PackLabel(int gems, int feathers);
  // The spend key of the pack that costs these gems.
  static std::string PackItem(int gems);

  // Collects without a bonus.
  void CollectPlain();
  // Buys the offered feather pack with gems, then collects with it.
  Task<void> OnCollect2xClicked();
  // Shares; the share's callback collects with the offline bonus.
  void CollectWithShare();
  // Takes the window's offer and counts the earnings up to amount + bonus, then collects.
  void MyRewardHandler(int bonus);
  // Pays finalAmount and closes the popup once the currency bar has counted up.
  void Collect();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ComputeAmount();
  void SetButtonsInteractable(bool interactable);
  void ShowOffers();
  void ApplyLayout(bool withBonus);
  void WriteEarnings(float value);
  void Close();
  static OfflineEarningsManager* Rules();

  bool collected_ = false;
};

}  // namespace tuvari
