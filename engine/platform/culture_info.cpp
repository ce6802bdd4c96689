/*
 * Maps locale names to number and date formats from a small built-in table. A name is first
 * brought to one spelling, then looked up exactly, then by its language alone, and ends at the
 * invariant culture. Current feeds this lookup with the override name if there is one, else with
 * the environment. The references handed out point to static objects that are built once and not
 * changed here, so callers may keep them.
 */
#include "engine/platform/culture_info.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <vector>

namespace tuvari {
namespace {

// Takes two bytes in UTF-8, so a group separator does not fit in a single char.
constexpr const char* kNoBreakSpace = "\xC2\xA0";

// The rows below fill these fields by position, and all of them are strings, so a swapped pair
// would still compile.
struct CultureRow {
  const char* name;
  const char* shortDate;
  const char* longTime;
  const char* shortTime;
  const char* decimalSeparator;
  const char* groupSeparator;
};

// General date-time forms (short date + long time) of common phone locales.
constexpr CultureRow kCultures[] = {
    {"en-US", "M/d/yyyy", "h:mm:ss tt", "h:mm tt", ".", ","},
    {"en-GB", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ".", ","},
    {"en-AU", "d/MM/yyyy", "h:mm:ss tt", "h:mm tt", ".", ","},
    {"de-DE", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ",", "."},
    {"fr-FR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ",", kNoBreakSpace},
    {"es-ES", "dd/MM/yyyy", "H:mm:ss", "H:mm", ",", "."},
    {"it-IT", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ",", "."},
    {"pt-BR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ",", "."},
    {"pt-PT", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", ",", kNoBreakSpace},
    {"nl-NL", "d-M-yyyy", "HH:mm:ss", "HH:mm", ",", "."},
    {"ru-RU", "dd.MM.yyyy", "H:mm:ss", "H:mm", ",", kNoBreakSpace},
    {"uk-UA", "dd.MM.yyyy", "H:mm:ss", "H:mm", ",", kNoBreakSpace},
    {"pl-PL", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ",", kNoBreakSpace},
    {"tr-TR", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", ",", "."},
    {"ja-JP", "yyyy/MM/dd", "H:mm:ss", "H:mm", ".", ","},
    {"zh-CN", "yyyy/M/d", "H:mm:ss", "H:mm", ".", ","},
};

// Used for a bare language ("de") or an unlisted region ("de_AT").
constexpr std::pair<const char*, const char*> kLanguageDefaults[] = {
    {"en", "en-US"}, {"de", "de-DE"}, {"fr", "fr-FR"}, {"es", "es-ES"}, {"it", "it-IT"}, {"pt", "pt-BR"}, {"nl", "nl-NL"},
    {"ru", "ru-RU"}, {"uk", "uk-UA"}, {"pl", "pl-PL"}, {"tr", "tr-TR"}, {"ja", "ja-JP"}, {"zh", "zh-CN"},
};

// The separator a short-date pattern uses between its fields.
std::string DateSeparatorOf(std::string_view pattern) {
  // The first character that is not a field letter decides, so a pattern must use one separator
  // throughout.
  for (char c : pattern) {
    if (c != 'd' && c != 'M' && c != 'y') return std::string(1, c);
  }
  return "/";
}

CultureInfo Build(const CultureRow& row) {
  CultureInfo culture;
  culture.name = row.name;
  culture.numberFormat.decimalSeparator = row.decimalSeparator;
  culture.numberFormat.groupSeparator = row.groupSeparator;
  DateTimeFormatInfo& dates = culture.dateTimeFormat;
  // Patterns keep their own separators; '/' in them is the culture's separator.
  dates.dateSeparator = DateSeparatorOf(row.shortDate);
  // Turns "dd.MM.yyyy" into "dd/MM/yyyy" with "." kept as dateSeparator. A formatter that replaces
  // '/' by the separator then gets the row's own form back.
  std::string shortDate = row.shortDate;
  for (char& c : shortDate) {
    if (c == dates.dateSeparator[0]) c = '/';
  }
  dates.shortDatePattern = shortDate;
  dates.longTimePattern = row.longTime;
  dates.shortTimePattern = row.shortTime;
  return culture;
}

// Filled on the first call. FindByName returns pointers into this vector, so it must not grow or
// change afterwards.
const std::vector<CultureInfo>& Table() {
  static const std::vector<CultureInfo> table = [] {
    std::vector<CultureInfo> cultures;
    for (const CultureRow& row : kCultures) cultures.push_back(Build(row));
    return cultures;
  }();
  return table;
}

// Compares case and all, so callers pass names in the table's spelling, as Canonical produces it.
const CultureInfo* FindByName(std::string_view name) {
  for (const CultureInfo& culture : Table()) {
    if (culture.name == name) return &culture;
  }
  return nullptr;
}

// "de_DE.UTF-8@euro" -> language "de", region "DE".
std::string Canonical(std::string_view locale) {
  // Drops the encoding and modifier, which have no part in the table's names.
  size_t cut = locale.find_first_of(".@");
  if (cut != std::string_view::npos) locale = locale.substr(0, cut);
  std::string name;
  bool region = false;
  for (char c : locale) {
    if (c == '_' || c == '-') {
      region = true;
      name.push_back('-');
    } else {
      // Lower case up to the first separator, upper case for everything after it: "EN_gb" becomes
      // "en-GB".
      name.push_back(static_cast<char>(region ? std::toupper(static_cast<unsigned char>(c))
                                              : std::tolower(static_cast<unsigned char>(c))));
    }
  }
  return name;
}

struct CurrentState {
  std::optional<std::string> overrideName;
};

CurrentState& State() {
  static CurrentState state;
  return state;
}

std::string LocaleFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first one with a value wins even if its locale is
    // unknown: LC_ALL=C gives the invariant culture although LANG names a listed one.
    if (value && *value) return value;
  }
  return {};
}

}  // namespace

// All fields keep the defaults of their declarations, so editing those changes this culture.
const CultureInfo& CultureInfo::Invariant() {
  static const CultureInfo invariant;
  return invariant;
}

const CultureInfo& CultureInfo::ForLocale(std::string_view localeName) {
  std::string name = Canonical(localeName);
  // Lower case is enough here because Canonical has already turned "C.UTF-8" into "c".
  if (name.empty() || name == "c" || name == "posix") return Invariant();
  if (const CultureInfo* exact = FindByName(name)) return *exact;
  std::string language = name.substr(0, name.find('-'));
  for (const auto& [lang, fallback] : kLanguageDefaults) {
    // Each default must name a row of kCultures, or this would dereference null. "de_AT" arrives
    // here as "de" and gets de-DE.
    if (language == lang) return *FindByName(fallback);
  }
  return Invariant();
}

const CultureInfo& CultureInfo::Current() {
  const CurrentState& state = State();
  // Looked up anew on each call, so a changed override or environment shows at once. An override
  // with an unknown name gives the invariant culture and does not fall back to the environment.
  if (state.overrideName) return ForLocale(*state.overrideName);
  return ForLocale(LocaleFromEnvironment());
}

void CultureInfo::SetCurrentName(std::string_view localeName) {
  if (localeName.empty()) {
    State().overrideName.reset();
  } else {
    State().overrideName = std::string(localeName);
  }
}

}  // namespace tuvari
