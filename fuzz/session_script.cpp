// A session script (--script FILE): the parsed actions are in time order, the
// order of the file among equal times, and each time is a usable number.
#include <cmath>

#include "engine/frontend/action_script.h"
#include "fuzz/support/fuzz_support.h"

using namespace tuvari;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ActionScript script = ParseActionScript(fuzz::Text(data, size));
  for (const ScriptAction& action : script.actions) {
    if (!std::isfinite(action.at)) fuzz::Fail("an action has a time that is not finite", action.verb);
    if (action.at < 0) fuzz::Fail("an action has a negative time", action.verb);
  }
  for (size_t i = 1; i < script.actions.size(); ++i) {
    const ScriptAction& before = script.actions[i - 1];
    const ScriptAction& after = script.actions[i];
    if (after.at < before.at) fuzz::Fail("actions out of time order", before.verb, after.verb);
    if (after.at == before.at && after.line < before.line) fuzz::Fail("equal times out of file order");
  }
  const std::optional<double> quit = FirstQuitTime(script);
  for (const ScriptAction& action : script.actions) {
    if (action.verb != "quit") continue;
    if (!quit || *quit != action.at) fuzz::Fail("the first quit time is not the earliest quit");
    break;
  }
  return 0;
}
