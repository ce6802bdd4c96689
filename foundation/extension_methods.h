#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/vector2.h"

namespace tuvari {
class RectTransform;
}

namespace tuvari::ExtensionMethods {

// Compact number text for currency labels: below 1000 the whole pattern with
// groups, then K, M, B and T (suffix right after the number). Separators are
// the current culture's.
//   FormatScore:             "N0",  K with up to 2 decimals, M/B/T with up to 3
//   FormatScoreDecimal:      "N2",  up to 2 decimals everywhere
//   FormatScoreThreeDecimal: "N3",  up to 3 decimals everywhere
std::string FormatScore(double value);
std::string FormatScore(int32_t value);
// Widened to double as it is (12.7f shows 13).
std::string FormatScore(float value);
// Truncated toward zero to a 32-bit int first, saturating (12.7f shows 12, -0.9f shows 0).
std::string FormatScoreWholeNumber(float value);
std::string FormatScoreDecimal(double value);
std::string FormatScoreDecimal(int32_t value);
std::string FormatScoreDecimal(float value);
std::string FormatScoreThreeDecimal(double value);
std::string FormatScoreThreeDecimal(int32_t value);
std::string FormatScoreThreeDecimal(float value);

// True for an absent or empty text, and for the word null in any case once
// leading and trailing double quotes, apostrophes and spaces are trimmed.
bool IsNullString(std::optional<std::string_view> text);

// Nine pivot points of a rectangle.
enum class PivotPresets : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

// The pivot (0 = left or bottom, 1 = right or top); (0, 0) for any other value.
Vector2 GetVector2FromPivot(PivotPresets preset);
// Gives the rectangle a new pivot without moving it on screen; null is ignored.
void SetPivot(RectTransform* rect, PivotPresets preset);
void SetPivot(RectTransform* rect, float x, float y);

}  // namespace tuvari::ExtensionMethods
