// The backend's configuration reply ("api/v1/config") as the client keeps it,
// read back the way the upgrade ladder asks for its gem prices.
#include <stdexcept>

#include "engine/core/engine.h"
#include "fuzz/support/fuzz_support.h"
#include "services/api_manager.h"
#include "services/store_replies.h"

using namespace tuvari;

namespace {
ApiManager* api = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  api = fuzz::SharedEngine().CreateObject("Services")->AddComponent<ApiManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    api->configValues = StoreReplies::ReadConfig(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;  // not JSON: the fetch ends with this error
  }
  for (const char* step : {"first_upgrade_bird", "second_upgrade_bird", "third_upgrade_bird", "forth_upgrade_bird",
                           "fifth_upgrade_bird", "sixth_upgrade_bird", "seventh_upgrade_bird", "eight_upgrade_bird",
                           "nine_upgrade_bird", "ten_upgrade_bird"})
    api->GetConfigValueInt("economy_item", step);
  api->GetConfigValue("economy_item");
  api->configValues.reset();
  return 0;
}
