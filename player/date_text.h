#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace tuvari::DateText {

// Profile dates: the invariant general form "MM/dd/yyyy HH:mm:ss".
std::string Invariant(DateTime value);
// Reads the invariant form back; text that is no date reads as MinValue (unset).
DateTime ParseInvariant(std::string_view text);

// Statistics dates: the current culture's general form.
std::string CurrentCulture(DateTime value);
// Reads a statistics date: the current culture's form, else the invariant
// one, else ISO 8601, else day-first, so a save written under another locale
// still loads (day and month may swap where both readings are valid dates).
std::optional<DateTime> ParseAnyCulture(std::string_view text);

}  // namespace tuvari::DateText
