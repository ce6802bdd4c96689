#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "meta/meta_services.h"

namespace tuvari {

class Button;
class Rigidbody2D;
class Text;
class UiParticleBurst;

// An angle sector of the wheel and the multiplier it gives (degrees, both ends open).
struct WheelRewardMultiplier {
  float minAngle = 0;
  float maxAngle = 0;
  float multiplier = 1;

  float GetMultiplier() const { return multiplier; }
  bool IsOnAngle(float angle) const { return minAngle < angle && angle < maxAngle; }
};

// The spin wheel: a spin sets the wheel body turning, it slows by a fixed
// deceleration, and half a second after it stops its angle picks the
// multiplier applied to the amount. The first spin is free, further ones
// cost gems; closing (only with no free spin left) pays the amount into the
// feather balance and hides the wheel.
class SpinWheelWindow : public Component {
 public:
  static constexpr float kMaxAngularVelocity = 1440;  // degrees per second
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr const char* kSpinItem = "economy_item.spin_wheel";
  static constexpr const char* kFreeSpinLabel = "SPIN";
  static constexpr const char* kPaidSpinLabel = "100 <sprite=1> = SPIN";

  Event<int> OnHiddenAction;  // the final amount, when the wheel hides
  Handle<Rigidbody2D> _rigidbody2D;
  float _rotatePower = 0;  // newton-metres of one spin's torque
  float _stopPower = 0;    // degrees per second per second
  Handle<UiParticleBurst> _particleEffect;
  Handle<Text> _currentScoreText;
  Handle<Button> _closeButton;
  Handle<Text> _spinButtonText;
  Handle<Button> _spinButton;
  std::vector<WheelRewardMultiplier> _multipliers;  // searched in order
  int _currentScore = 100;
  int _numberOfActions = 1;  // free spins left
  bool _isOnAction = false;
  float _t = 0;

  SpinWheelWindow();

  // An angle in degrees brought into [0, 360).
  static float NormalizeAngle(float degrees);
  // The first sector strictly containing the angle gives the multiplier; 1 when none does.
  static float MultiplierAt(const std::vector<WheelRewardMultiplier>& sectors, float angle);
  // The amount times the multiplier in single precision, truncated toward zero.
  static int Multiply(int amount, float multiplier);

  void Initialize(int score, int spinsCount);
  void UpdateView();
  void OnSpinButtonClickHandler();
  void OnCloseButtonClickHandler();
  void TrySpendGems();
  void SpinWheel();
  void CalculateReward();
  void CloseAndCollect();
  void Hide();

  bool IsPaying() const { return paymentPending_; }
  bool IsCollecting() const { return collecting_; }

 protected:
  void Start() override;
  void OnEnable() override { collecting_ = false; }
  void Update() override;

 private:
  bool paymentPending_ = false;
  bool collecting_ = false;
};

}  // namespace tuvari
