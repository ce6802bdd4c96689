// Query and fragment parameters of a launch URL. The first line of the input
// is the parameter name, the rest the URL.
#include "fuzz/support/fuzz_support.h"
#include "services/vendor.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [key, url] = fuzz::SplitFirstLine(fuzz::Text(data, size));
  Vendor::GetQueryParam(key, url);
  Vendor::GetFragmentParam(key, url);
  for (std::string_view name : {"tgWebAppData", "user", "startapp"}) {
    Vendor::GetQueryParam(name, url);
    Vendor::GetFragmentParam(name, url);
  }
  return 0;
}
