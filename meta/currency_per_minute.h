#pragma once
#include "foundation/singleton_component.h"

namespace tuvari {

// The idle income: every 60 s of game time the idle rate (feathers per minute
// x the referral multiplier) is added to the balance and the currency bar's
// feather text rewritten. Neither saved nor pushed here; the next save keeps it.
class CurrencyPerMinute : public SingletonComponent<CurrencyPerMinute> {
 public:
  static constexpr float kPaySeconds = 60;  // game time

  float featherTimer = 0;   // game seconds since the last payment
  int pipesPerMinute = 30;  // turns the rate into the value of one demo feather

  // Feathers per minute now: the profile's rate x the referral multiplier, single precision.
  static float IdleRate();
  // One demo feather's value: IdleRate() / pipesPerMinute.
  float GetCurrencyPerMinute() const;
  // The per-frame step of the timer and the payment.
  void UpdateFeatherAccumulation();

 protected:
  void Update() override { UpdateFeatherAccumulation(); }

 private:
  static void Pay();
};

}  // namespace tuvari
