/*
 * Turns dates into text and back, with a fixed culture for one pair of functions and the device's
 * current culture for the other. The fixed pair does not depend on the locale, while the other
 * reader has to try several forms.
 */
#include "player/date_text.h"

#include "engine/platform/culture_info.h"

namespace tuvari::DateText {

std::string Invariant(DateTime value) { return value.ToString("G", CultureInfo::Invariant()); }

DateTime ParseInvariant(std::string_view text) {
  return DateTime::Parse(text, CultureInfo::Invariant()).value_or(DateTime::MinValue());
}

std::string CurrentCulture(DateTime value) { return value.ToString("G", CultureInfo::Current()); }

// The first form that accepts the text wins, so the order decides ambiguous dates: 03/04/2024 is 3
// April under a day-first current culture and 4 March under a month-first one.
std::optional<DateTime> ParseAnyCulture(std::string_view text) {
  if (auto local = DateTime::Parse(text, CultureInfo::Current())) return local;
  if (auto invariant = DateTime::Parse(text, CultureInfo::Invariant())) return invariant;
  if (auto iso = DateTime::ParseExact(text, "o", CultureInfo::Invariant())) return iso;
  if (auto iso = DateTime::ParseExact(text, "s", CultureInfo::Invariant())) return iso;
  // A day-first culture's date that is no valid month-first date (25.03.2024).
  return DateTime::Parse(text, CultureInfo::ForLocale("en-GB"));
}

}  // namespace tuvari::DateText
