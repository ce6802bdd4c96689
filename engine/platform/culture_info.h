#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/platform/number_format_info.h"

namespace tuvari {

// Date and time patterns and names of a culture. In patterns '/' stands for
// the date separator and ':' for the time separator.
struct DateTimeFormatInfo {
  std::string shortDatePattern = "MM/dd/yyyy";
  std::string longDatePattern = "dddd, dd MMMM yyyy";
  std::string shortTimePattern = "HH:mm";
  std::string longTimePattern = "HH:mm:ss";
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";
  std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::array<std::string, 7> dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
};

// A culture: its name ("" for the invariant one), number symbols and date forms.
// Names of months and days are English in every culture of the table.
struct CultureInfo {
  std::string name;
  NumberFormatInfo numberFormat;
  DateTimeFormatInfo dateTimeFormat;

  // Culture-independent: "MM/dd/yyyy HH:mm:ss", point decimals, comma groups.
  static const CultureInfo& Invariant();
  // The process's culture: an override when set, else the locale named by
  // LC_ALL, then LC_TIME, then LANG. C, POSIX, unset or unknown names give
  // the invariant culture.
  static const CultureInfo& Current();
  // Replaces the locale lookup (for tests and --locale style options); "" clears it.
  static void SetCurrentName(std::string_view localeName);
  // The table entry for a locale name such as "de_DE.UTF-8", "en-GB" or
  // "fr"; the invariant culture when none matches.
  static const CultureInfo& ForLocale(std::string_view localeName);
};

}  // namespace tuvari
