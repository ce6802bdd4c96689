/*
 * Builds stored key names by joining the prefix from the current settings and a plain name.
 */
#include "player/preference_keys.h"

#include "engine/platform/settings.h"

namespace tuvari {

const std::string& PreferenceKeys::Prefix() { return Settings::Current().preferenceKeyPrefix; }

std::string PreferenceKeys::Prefixed(std::string_view name) {
  std::string key = Prefix();
  key += name;
  return key;
}

}  // namespace tuvari
