#include "foundation/extension_methods.h"

#include <array>
#include <cctype>

#include "engine/platform/culture_info.h"
#include "engine/platform/number_text.h"
#include "engine/ui/rect_transform.h"

namespace tuvari::ExtensionMethods {

namespace {

// Number patterns below 1000 and for K, M, B, T.
struct CompactPatterns {
  const char* belowThousand;
  std::array<const char*, 4> scaled;
};

constexpr CompactPatterns kScore{"N0", {"0.##", "0.###", "0.###", "0.###"}};
constexpr CompactPatterns kDecimal{"N2", {"0.##", "0.##", "0.##", "0.##"}};
constexpr CompactPatterns kThreeDecimal{"N3", {"0.###", "0.###", "0.###", "0.###"}};
constexpr std::array<const char*, 4> kSuffixes{"K", "M", "B", "T"};

// Strict comparisons in double precision; NaN fails each and lands in T.
std::string Compact(double value, const CompactPatterns& patterns) {
  const NumberFormatInfo& info = CultureInfo::Current().numberFormat;
  if (value < 1e3) return NumberText::Format(value, patterns.belowThousand, info);
  constexpr std::array<double, 3> kLimits{1e6, 1e9, 1e12};
  constexpr std::array<double, 4> kDivisors{1e3, 1e6, 1e9, 1e12};
  size_t step = 0;
  while (step < kLimits.size() && !(value < kLimits[step])) ++step;
  // The suffix follows whatever the number became (NaN too).
  return NumberText::Format(value / kDivisors[step], patterns.scaled[step], info) + kSuffixes[step];
}

bool IsTrimmed(char c) { return c == '"' || c == '\'' || c == ' '; }

}  // namespace

std::string FormatScore(double value) { return Compact(value, kScore); }
std::string FormatScore(int32_t value) { return Compact(static_cast<double>(value), kScore); }
std::string FormatScore(float value) { return Compact(static_cast<double>(value), kScore); }
std::string FormatScoreWholeNumber(float value) { return Compact(static_cast<double>(TruncateToInt32(value)), kScore); }
std::string FormatScoreDecimal(double value) { return Compact(value, kDecimal); }
std::string FormatScoreDecimal(int32_t value) { return Compact(static_cast<double>(value), kDecimal); }
std::string FormatScoreDecimal(float value) { return Compact(static_cast<double>(value), kDecimal); }
std::string FormatScoreThreeDecimal(double value) { return Compact(value, kThreeDecimal); }
std::string FormatScoreThreeDecimal(int32_t value) { return Compact(static_cast<double>(value), kThreeDecimal); }
std::string FormatScoreThreeDecimal(float value) { return Compact(static_cast<double>(value), kThreeDecimal); }

bool IsNullString(std::optional<std::string_view> text) {
  if (!text || text->empty()) return true;
  std::string_view t = *text;
  while (!t.empty() && IsTrimmed(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsTrimmed(t.back())) t.remove_suffix(1);
  constexpr std::string_view kNull = "null";
  if (t.size() != kNull.size()) return false;
  for (size_t i = 0; i < t.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(t[i])) != kNull[i]) return false;
  return true;
}

Vector2 GetVector2FromPivot(PivotPresets preset) {
  static constexpr std::array<Vector2, 9> kPivots{{
      {0, 1}, {0.5f, 1}, {1, 1},
      {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f},
      {0, 0}, {0.5f, 0}, {1, 0},
  }};
  auto index = static_cast<int32_t>(preset);
  if (index < 0 || index >= static_cast<int32_t>(kPivots.size())) return {0, 0};
  return kPivots[static_cast<size_t>(index)];
}

void SetPivot(RectTransform* rect, PivotPresets preset) {
  Vector2 pivot = GetVector2FromPivot(preset);
  SetPivot(rect, pivot.x, pivot.y);
}

void SetPivot(RectTransform* rect, float x, float y) {
  if (!rect) return;
  // The pivot is where the object sits: moving it by the pivot's change keeps the rectangle in place.
  const Vector2 old = rect->GetPivot();
  const Vector2 size = rect->GetRect().size();
  Transform& t = rect->GetTransform();
  const Vector3 shift = t.LocalToWorldMatrix().MultiplyVector({size.x * (x - old.x), size.y * (y - old.y), 0});
  rect->SetPivot({x, y});
  t.SetPosition(t.GetPosition() + shift);
}

}  // namespace tuvari::ExtensionMethods
