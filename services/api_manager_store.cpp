#include "engine/platform/log.h"
#include "engine/platform/url.h"
#include "services/api_manager.h"
#include "services/store_replies.h"

namespace tuvari {

// The reads below keep nothing of `this` across their await without the
// handle: the client may be gone when the reply arrives.

Task<bool> ApiManager::FetchConfig() {
  const Handle<ApiManager> self(this);
  const HttpResponse response = co_await PinnedGet(std::string(ApiConfig::kConfigEndpoint));
  if (!response.IsSuccess()) {
    Log::Error("Error fetching config: " + response.error);
    co_return false;
  }
  JsonValue config = StoreReplies::ReadConfig(response.BodyText());
  if (!self) co_return false;
  self->configValues = std::move(config);
  co_return true;
}

Task<void> ApiManager::FetchPackages() {
  const Handle<ApiManager> self(this);
  const HttpResponse response = co_await PinnedGet(std::string(ApiConfig::kPackagesEndpoint));
  if (!response.IsSuccess()) {
    Log::Error("Error fetching packages: " + response.error);
    co_return;
  }
  // Read whole before the list is touched, so a malformed reply loses nothing.
  std::vector<Package> packages = StoreReplies::ReadPackages(response.BodyText());
  if (self) self->packageList = std::move(packages);
}

Task<std::string> ApiManager::GeneratePaymentInvoice(std::string /*uniqueId*/, std::string /*packageId*/) {
  co_return std::string();
}

// The payload comes from the backend's invoice reply: escaped, it cannot add
// path segments, a query or a fragment; "." and ".." are escaped too, as the
// HTTP client would otherwise fold them into the path.
std::string ApiManager::PurchaseVerifyPath(std::string_view invoicePayload) {
  std::string segment = Url::Escape(invoicePayload, false);
  if (segment == "." || segment == "..") segment = segment == "." ? "%2E" : "%2E%2E";
  return std::string(ApiConfig::kPurchaseVerifyEndpoint) + segment;
}

Task<std::optional<std::string>> ApiManager::ConfirmPurchase(std::string invoicePayload) {
  HttpHeaders headers;
  headers.push_back({"Content-Type", "application/json"});
  const HttpResponse response = co_await PinnedGet(PurchaseVerifyPath(invoicePayload), std::move(headers));
  if (!response.IsSuccess()) {
    Log::Error("Error confirming purchase: " + std::to_string(response.status) + " - " + response.error);
    co_return std::nullopt;
  }
  const PurchasePassResponse pass = StoreReplies::ReadPurchasePass(response.BodyText());
  DebugLog("Response status: " + pass.status.value_or(""));
  co_return pass.status;
}

}  // namespace tuvari
