#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/vector3.h"
#include "engine/tween/tween_plug.h"

namespace tuvari::detail {

// A shake around the value read at start, ending on it.
std::unique_ptr<TweenPlug> MakeShakePlug(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                                         float duration, Vector3 strength, int vibrato, float randomness,
                                         bool fadeOut, std::uint32_t seed);

}  // namespace tuvari::detail
