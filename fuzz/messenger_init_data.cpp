// The messenger's launch init data (a URL-encoded query carrying a "user"
// JSON object): the user id and name the game reads from it.
#include "fuzz/support/fuzz_support.h"
#include "services/vendor.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  Vendor::GetIDFromWebAppData(text);
  Vendor::GetUsernameFromWebAppData(text);
  if (const std::optional<std::string> json = Vendor::ExtractJson(text)) {
    if (json->size() < 2 || json->front() != '{' || json->back() != '}') fuzz::Fail("not a braced text", *json);
  }
  return 0;
}
