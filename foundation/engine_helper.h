#pragma once
#include <string_view>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/render/sprite.h"

namespace tuvari::EngineHelper {

// (v, v) and (v, v, v).
Vector2 Uniform2(float v);
Vector3 Uniform3(float v);

// The angle in [0, 360): ((deg mod 360) + 360) mod 360, floating-point remainder.
float WrapDeg(float deg);
// From a toward b (radians) the shorter way round, t clamped to [0, 1].
float LerpAngleAsRad(float a, float b, float t);
// Facing right: the wrapped angle is at most 90 or above 270; false for NaN.
bool CheckDirectionRightByDeg(float deg);
// The unit vector (cos, sin) of an angle in radians or degrees.
Vector2 RadTo2(float rad);
Vector2 DegTo2(float deg);

// The built-in sprite of that name; logs "sprite not found: <path>" and gives null when there is none.
SpriteRef LoadSprite(std::string_view path);
// The primary mouse button went down this frame (the desktop has no touch screen).
bool HasTouch();

}  // namespace tuvari::EngineHelper
