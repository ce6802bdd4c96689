#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/routine.h"
#include "engine/core/vector2.h"
#include "engine/render/material.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_enums.h"

namespace tuvari {
class GameObject;
class LayoutGroup;
class RectTransform;
class Transform;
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

// Every `from` replaced by `to`, left to right (a replacement is not searched
// again); an empty `from` changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// ASCII letters in upper case; every other byte (UTF-8 included) stays.
std::string ToUpper(std::string_view text);

// A space before every upper-case letter but the first character.
std::string SpaceBeforeCapitals(std::string_view name);
// The member's name (its NameOf) spaced: BottomLeft gives "Bottom Left".
template <class T>
  requires std::is_enum_v<T>
std::string ToSpacedString(T value) {
  return SpaceBeforeCapitals(NameOf(value));
}
// Spaces before capitals that follow a lower-case letter (or any non-space,
// non-capital); with preserveAcronyms also before the last capital of a run
// that a lower-case letter follows ("MyHTMLPage" -> "My HTML Page"). Absent,
// empty or blank text gives "".
std::string AddSpacesToSentence(std::optional<std::string_view> text, bool preserveAcronyms);
// Spaces to "_", then lower case; absent, empty or blank text gives "". The
// flag changes nothing.
std::string ChangeSpaceToUnderscoreAndLower(std::optional<std::string_view> text, bool preserveAcronyms);
// At least one ASCII letter.
bool ContainsAlphabet(std::string_view text);
// UTF-8 percent-encoding with spaces as "%20".
std::string MyEscapeURL(std::string_view text);
// Opens "mailto:<email>?subject=<subject>&body=<body>" with the system's
// link handler, every part escaped (the address keeps its "@").
void SendEmail(std::string_view email, std::string_view subject, std::string_view body);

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
std::string_view NameOf(PivotPresets preset);

// Gives the rectangle a new pivot without moving it on screen; null is ignored.
void SetPivot(RectTransform* rect, PivotPresets preset);
void SetPivot(RectTransform* rect, float x, float y);
// The same worked out in local space (local scale and rotation); null is ignored.
void SetPivot2(RectTransform* rect, PivotPresets preset);
void SetPivot2(RectTransform* rect, float x, float y);

// The material of the object's sprite renderer (none: nothing happens).
void SetMaterial(GameObject& object, MaterialRef material);
// The material of every sprite renderer on active objects, the object's own and below.
void SetAllMaterials(GameObject& object, const MaterialRef& material);
// The named layer on each direct child, then on the object; an unknown name changes nothing.
void SetAllLayer(GameObject& object, std::string_view layerName);
// At the end of the frame, the group's horizontal layout again (the vertical
// axis is left alone). Nothing when the group is gone by then.
Routine RecalculateLayout(LayoutGroup& layoutGroup);

// From -angle to +angle about z over `duration`, looping; once done, back to
// 0 over half the duration with the same ease. Returns the swing.
Tween GentleRotateZ(Transform& transform, float angle, float duration, int loops, LoopType loopType, Ease ease);
// To -angle over half the duration, to +angle over the duration, back to 0
// over half of it, each linear.
Sequence GentleRotateZ(Transform& transform, float angle, float duration);

}  // namespace tuvari::ExtensionMethods
