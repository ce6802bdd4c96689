// The backend's invoice reply: the link and the payload, which goes into the
// status request's path and must stay one path segment there.
#include "fuzz/support/fuzz_support.h"
#include "services/api_config.h"
#include "services/api_manager.h"
#include "services/store_replies.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const StoreReplies::Invoice invoice = StoreReplies::ReadInvoice(fuzz::Text(data, size));
  const std::string path = ApiManager::PurchaseVerifyPath(invoice.payload);
  const std::string_view prefix = ApiConfig::kPurchaseVerifyEndpoint;
  if (path.compare(0, prefix.size(), prefix) != 0) fuzz::Fail("the path lost its endpoint", path);
  const std::string segment = path.substr(prefix.size());
  if (segment.find_first_of("/?#\\ ") != std::string::npos) fuzz::Fail("the payload leaves its segment", segment);
  if (segment == "." || segment == "..") fuzz::Fail("the payload is a dot segment", segment);
  for (unsigned char c : segment)
    if (c < 0x21 || c > 0x7e) fuzz::Fail("the path holds a raw control or non-ASCII byte", segment);
  return 0;
}
