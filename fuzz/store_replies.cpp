// The backend's store replies: the configuration ("api/v1/config") as the
// client keeps it and the upgrade ladder reads its gem prices, the package
// list, the purchase status, and the invoice, whose payload goes into the
// status request's path and must stay one path segment there. Each input is
// read as each of the four.
#include <stdexcept>

#include "engine/core/engine.h"
#include "fuzz/support/fuzz_support.h"
#include "meta/upgrade_manager.h"
#include "services/api_config.h"
#include "services/api_manager.h"
#include "services/store_replies.h"

using namespace tuvari;

namespace {

ApiManager* api = nullptr;

void ReadConfig(std::string_view reply) {
  try {
    api->configValues = StoreReplies::ReadConfig(reply);
  } catch (const std::runtime_error&) {
    return;  // not JSON: the fetch ends with this error
  }
  for (int level = 0; level < UpgradeManager::kLevelCount; ++level)
    for (int pos = 0; pos < UpgradeManager::kPositions; ++pos)
      if (const std::string_view name = UpgradeManager::GemItemName({level, pos}); !name.empty())
        api->GetConfigValueInt("economy_item", std::string(name));
  api->GetConfigValue("economy_item");
  api->configValues.reset();
}

void ReadInvoice(std::string_view reply) {
  const StoreReplies::Invoice invoice = StoreReplies::ReadInvoice(reply);
  const std::string path = ApiManager::PurchaseVerifyPath(invoice.payload);
  const std::string_view prefix = ApiConfig::kPurchaseVerifyEndpoint;
  if (path.compare(0, prefix.size(), prefix) != 0) fuzz::Fail("the path lost its endpoint", path);
  const std::string segment = path.substr(prefix.size());
  if (segment.find_first_of("/?#\\ ") != std::string::npos) fuzz::Fail("the payload leaves its segment", segment);
  if (segment == "." || segment == "..") fuzz::Fail("the payload is a dot segment", segment);
  for (unsigned char c : segment)
    if (c < 0x21 || c > 0x7e) fuzz::Fail("the path holds a raw control or non-ASCII byte", segment);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  api = fuzz::SharedEngine().CreateObject("Services")->AddComponent<ApiManager>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply = fuzz::Text(data, size);
  ReadConfig(reply);
  try {
    StoreReplies::ReadPackages(reply);
  } catch (const std::runtime_error&) {
    // Not an array: the fetch ends with this error and keeps its list.
  }
  try {
    StoreReplies::ReadPurchasePass(reply);
  } catch (const std::runtime_error&) {
    // Not JSON: the confirmation ends with this error.
  }
  ReadInvoice(reply);
  return 0;
}
