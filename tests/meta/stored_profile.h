#pragma once
#include <optional>
#include <string_view>

#include "engine/platform/json.h"
#include "player/app.h"
#include "player/local_save.h"

namespace tuvari::test {

// A member of the profile as the local save entry holds it, or nothing.
inline std::optional<JsonValue> StoredProfileMember(std::string_view key) {
  auto entries = LocalSaveFunctions::Load({App::kProfileKey});
  auto it = entries.find(App::kProfileKey);
  if (it == entries.end()) return std::nullopt;
  std::optional<JsonValue> profile = Json::Parse(it->second);
  const JsonValue* member = profile ? Json::Member(*profile, key) : nullptr;
  return member ? std::optional<JsonValue>(*member) : std::nullopt;
}

}  // namespace tuvari::test
