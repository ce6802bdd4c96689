// The backend's package list reply ("api/v1/packages").
#include <stdexcept>

#include "fuzz/support/fuzz_support.h"
#include "services/store_replies.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    StoreReplies::ReadPackages(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    // Not an array: the fetch ends with this error and keeps its list.
  }
  return 0;
}
