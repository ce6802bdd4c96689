#include "meta/spin_wheel_window.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particle_burst.h"
#include "meta/feather_payout.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {

SpinWheelWindow::SpinWheelWindow() { OnHiddenAction.Add([](int) {}); }

float SpinWheelWindow::NormalizeAngle(float degrees) {
  float angle = std::fmod(degrees, 360.0f);
  if (angle < 0) angle += 360.0f;
  return angle >= 360.0f ? 0.0f : angle;  // a tiny negative angle rounds up to 360
}

float SpinWheelWindow::MultiplierAt(const std::vector<WheelRewardMultiplier>& sectors, float angle) {
  for (const WheelRewardMultiplier& sector : sectors)
    if (sector.IsOnAngle(angle)) return sector.GetMultiplier();
  return 1;
}

int SpinWheelWindow::Multiply(int amount, float multiplier) {
  // In floats, as the wheel's numbers are: 10 x 0.7 makes 7, where doubles make 6.99... and so 6.
  const float product = multiplier * static_cast<float>(amount);
  if (std::isnan(product)) return 0;
  // Paid spins can go on multiplying; the product stops at the int range.
  constexpr float kIntRange = 2147483648.0f;  // 2^31
  if (product >= kIntRange) return INT_MAX;
  if (product <= -kIntRange) return INT_MIN;
  return static_cast<int>(product);
}

void SpinWheelWindow::Start() {
  if (Button* spin = _spinButton.Get()) spin->onClick.AddListener(this, &SpinWheelWindow::OnSpinButtonClickHandler);
  if (Button* close = _closeButton.Get()) close->onClick.AddListener(this, &SpinWheelWindow::OnCloseButtonClickHandler);
}

void SpinWheelWindow::Initialize(int score, int spinsCount) {
  _currentScore = score;
  _numberOfActions = spinsCount;
  UpdateView();
}

void SpinWheelWindow::UpdateView() {
  if (Text* score = _currentScoreText.Get()) score->SetText(std::to_string(_currentScore) + " <sprite=0>");
  if (Text* label = _spinButtonText.Get()) label->SetText(_numberOfActions > 0 ? kFreeSpinLabel : kPaidSpinLabel);
}

// A paid spin is not asked for twice while the first payment is open, and
// nothing spins once the amount is being paid out.
void SpinWheelWindow::OnSpinButtonClickHandler() {
  if (_isOnAction || paymentPending_ || collecting_) return;
  if (_numberOfActions <= 0)
    TrySpendGems();
  else
    SpinWheel();
}

// Closing during a spin or a payment would pay an amount the wheel is still changing.
void SpinWheelWindow::OnCloseButtonClickHandler() {
  if (_numberOfActions > 0 || _isOnAction || paymentPending_ || collecting_) return;
  CloseAndCollect();
}

void SpinWheelWindow::TrySpendGems() {
  paymentPending_ = true;
  SpendGemsThen(kSpinItem, *this, [this](bool spent) {
    paymentPending_ = false;
    if (spent)
      SpinWheel();
    else
      Log::Info("NEED TO OPEN SHOP");
  });
}

void SpinWheelWindow::SpinWheel() {
  if (_isOnAction) return;
  if (Rigidbody2D* wheel = _rigidbody2D.Get()) wheel->AddTorque(_rotatePower);
  _isOnAction = true;
  _numberOfActions -= 1;
}

void SpinWheelWindow::Update() {
  Rigidbody2D* wheel = _rigidbody2D.Get();
  if (!wheel) return;
  const float dt = Time::DeltaTime();
  const float velocity = wheel->GetAngularVelocity();
  if (velocity > 0) wheel->SetAngularVelocity(std::clamp(velocity - _stopPower * dt, 0.0f, kMaxAngularVelocity));
  if (wheel->GetAngularVelocity() != 0 || !_isOnAction) return;
  _t += dt;
  if (_t < kSettleSeconds) return;
  CalculateReward();
  _isOnAction = false;
  _t = 0;
}

// The body adds up its turns on the transform, so the angle is brought back into one turn.
void SpinWheelWindow::CalculateReward() {
  const Rigidbody2D* wheel = _rigidbody2D.Get();
  const float angle = wheel ? NormalizeAngle(wheel->GetTransform().GetEulerAngles().z) : 0.0f;
  _currentScore = Multiply(_currentScore, MultiplierAt(_multipliers, angle));
  UpdateView();
}

void SpinWheelWindow::CloseAndCollect() {
  collecting_ = true;
  const float before = FeatherPayout::Credit(_currentScore);
  if (UiParticleBurst* burst = _particleEffect.Get()) burst->Play();
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  FeatherPayout::CountBalance(before, profile ? profile->_Feathers : before, *this, [this] { Hide(); });
  App::SaveAllData();
  MetaServices::SendMetadata();
}

void SpinWheelWindow::Hide() {
  OnHiddenAction.Raise(_currentScore);
  GetGameObject().SetActive(false);
}

}  // namespace tuvari
