#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>


namespace tuvari::detail {
namespace {

// Swings through waypoints around the rest value: `vibrato` per second (at
// least one), each the other way from the last on every axis, and each short
// of full strength by a random part: up to randomness / 180 of it (90 degrees:
// at least half strength). With fade out they shrink towards the end; the
// last point is the rest value again.
class ShakePlug final : public ValuePlug<Vector3> {
 public:
  ShakePlug(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration, Vector3 strength,
            int vibrato, float randomness, bool fadeOut, std::uint32_t seed)
      : ValuePlug<Vector3>(std::move(getter), std::move(setter), Vector3::Zero()),
        duration_(duration), strength_(strength), vibrato_(vibrato), randomness_(randomness), fadeOut_(fadeOut),
        random_(seed) {}

  void Begin(bool relative) override {
    ValuePlug<Vector3>::Begin(relative);
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato_) * duration_)));
    std::uniform_real_distribution<float> shortfall(0, std::clamp(randomness_, 0.0f, 180.0f) / 180);
    float sign = std::bernoulli_distribution(0.5)(random_) ? 1.0f : -1.0f;
    auto swing = [&](float strength, float size) { return strength * size * sign * (1 - shortfall(random_)); };
    offsets_.assign(1, Vector3::Zero());
    for (int k = 1; k <= swings; ++k, sign = -sign) {
      const float size = fadeOut_ ? 1 - static_cast<float>(k - 1) / static_cast<float>(swings + 1) : 1;
      offsets_.push_back({swing(strength_.x, size), swing(strength_.y, size), swing(strength_.z, size)});
    }
    offsets_.push_back(Vector3::Zero());
  }
  float Distance() const override { return 0; }

 protected:
  Vector3 ValueAt(float /*eased*/, float raw, int /*increments*/) const override {
    if (offsets_.size() < 2) return start_;
    const float along = std::clamp(raw, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    const size_t k = std::min(static_cast<size_t>(along), offsets_.size() - 2);
    const float f = along - static_cast<float>(k);
    const float smooth = f * f * (3 - 2 * f);
    return start_ + Vector3::Lerp(offsets_[k], offsets_[k + 1], smooth);
  }

 private:
  float duration_;
  Vector3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  std::mt19937 random_;
  std::vector<Vector3> offsets_;
};

}  // namespace

std::unique_ptr<TweenPlug> MakeShakePlug(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                         float duration, Vector3 strength, int vibrato, float randomness,
                                         bool fadeOut, std::uint32_t seed) {
  return std::make_unique<ShakePlug>(std::move(getter), std::move(setter), duration, strength, vibrato, randomness,
                                     fadeOut, seed);
}

}  // namespace tuvari::detail
