// The remote "earn" task list as the earn page reads it; a malformed list is
// reported by an exception that the page logs.
#include <stdexcept>

#include "fuzz/support/fuzz_support.h"
#include "meta/earn_data.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EarnDataList list;
  try {
    list = EarnDataList::Parse(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  std::vector<std::string> done;
  for (const EarnData& task : list.earnItems) {
    task.IsOpen(done);
    task.PaysFeathers();
    task.UsesVideoIcon();
    done.push_back(task.id);
  }
  for (const EarnData& task : list.earnItems)
    if (task.IsOpen(done)) fuzz::Fail("a task done is still open", task.id);
  return 0;
}
