// A profile JSON object (the save entry's text, and the profile the server
// keeps) applied to a fresh profile. What the profile took from it must
// survive its own save and load unchanged (but for the wallet flag, which a
// wallet id sets on the next load).
#include "engine/platform/json.h"
#include "fuzz/support/fuzz_support.h"
#include "player/game_constants.h"
#include "player/player_profile.h"

using namespace tuvari;

namespace {

// The saved members of a profile that applied `node`.
std::string Applied(const JsonValue& node) {
  GameConstants::ResetToStartValues();
  PlayerProfile profile;
  profile.Deserialize(node);
  return profile.ToString();
}

std::string Reapplied(const std::string& saved) {
  const std::optional<JsonValue> node = Json::Parse(saved);
  if (!node || !node->is_object()) fuzz::Fail("the saved profile is no JSON object", saved);
  return Applied(*node);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<JsonValue> node = fuzz::JsonInCulture(data, size);
  if (!node) return 0;
  const std::string first = Applied(*node);
  const std::string second = Reapplied(first);
  if (fuzz::WithoutMember(first, fuzz::kWalletFlag) != fuzz::WithoutMember(second, fuzz::kWalletFlag))
    fuzz::Fail("the profile changes on save and load", first, second);
  const std::string third = Reapplied(second);
  if (second != third) fuzz::Fail("the profile changes on its second save and load", second, third);
  return 0;
}
