/*
 * Stateless helpers for angles and uniform vectors, plus thin wrappers over sprite lookup and
 * mouse input.
 */
#include "foundation/engine_helper.h"

#include <cmath>
#include <string>

#include "engine/core/mathf.h"
#include "engine/input/input_system.h"
#include "engine/platform/log.h"
#include "engine/render/sprite_library.h"

namespace tuvari::EngineHelper {

Vector2 Uniform2(float v) { return {v, v}; }
Vector3 Uniform3(float v) { return {v, v, v}; }

// The remainder keeps the sign of deg, hence the added turn: -30 gives 330. The outer remainder
// brings 725 from 365 to 5.
float WrapDeg(float deg) { return std::fmod(std::fmod(deg, 360.0f) + 360.0f, 360.0f); }

float LerpAngleAsRad(float a, float b, float t) {
  constexpr float kRadToDeg = 57.29578f;
  constexpr float kDegToRad = 0.017453292f;
  // Going through degrees lets LerpAngle handle the wrap: halfway from 3 to -3 radians passes
  // through pi, not 0.
  return Mathf::LerpAngle(a * kRadToDeg, b * kRadToDeg, t) * kDegToRad;
}

bool CheckDirectionRightByDeg(float deg) {
  if (std::isnan(deg)) return false;
  const float wrapped = WrapDeg(deg);
  // Straight up (90) counts as right, straight down (270) does not.
  return wrapped <= 90.0f || wrapped > 270.0f;
}

Vector2 RadTo2(float rad) { return {std::cos(rad), std::sin(rad)}; }
Vector2 DegTo2(float deg) { return RadTo2(deg * Mathf::Deg2Rad); }

SpriteRef LoadSprite(std::string_view path) {
  SpriteRef sprite = SpriteLibrary::Get(path);
  if (!sprite) Log::Error("sprite not found: " + std::string(path));
  return sprite;
}

bool HasTouch() { return Input::GetMouseButtonDown(0); }

}  // namespace tuvari::EngineHelper
