#pragma once
#include <cmath>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/tween/tween_plug.h"

namespace tuvari {

// Height above the straight path at progress t (0..1) of `jumps` equal
// parabolic hops, each `power` high at its middle and 0 at its ends.
inline float JumpOffset(float t, float power, int jumps) {
  if (jumps <= 0 || t <= 0 || t >= 1) return 0;
  const float hops = t * static_cast<float>(jumps);
  const float u = hops - std::floor(hops);
  return power * 4 * u * (1 - u);
}

namespace detail {

// Straight from start to end on the eased progress, plus the hops on the
// plain progress (up is +y).
template <class T>
class JumpPlug final : public ValuePlug<T> {
 public:
  JumpPlug(std::function<T()> getter, std::function<void(T)> setter, T end, float power, int jumps)
      : ValuePlug<T>(std::move(getter), std::move(setter), end), power_(power), jumps_(jumps) {}

 protected:
  T ValueAt(float eased, float raw, int increments) const override {
    T value = ValuePlug<T>::ValueAt(eased, raw, increments);
    value.y += JumpOffset(raw, power_, jumps_);
    return value;
  }

 private:
  float power_;
  int jumps_;
};

}  // namespace detail
}  // namespace tuvari
