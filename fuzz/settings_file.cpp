// settings.json as the game reads it at start-up.
#include "engine/platform/settings.h"
#include "fuzz/support/fuzz_support.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Settings settings = Settings::FromJson(fuzz::Text(data, size), "settings.json");
  // These two may never be empty: an empty key would hide the saves.
  if (settings.legacySaveKey.empty()) fuzz::Fail("legacy_save_key read as empty");
  if (settings.preferenceKeyPrefix.empty()) fuzz::Fail("preference_key_prefix read as empty");
  return 0;
}
