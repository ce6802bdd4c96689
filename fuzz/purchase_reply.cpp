// The backend's purchase status reply ("api/v1/purchases/verify/...").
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
    StoreReplies::ReadPurchasePass(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    // Not JSON: the confirmation ends with this error.
  }
  return 0;
}
