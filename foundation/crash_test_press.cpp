/*
 * Writes a fixed text on a press, if a Text is present.
 */
#include "foundation/crash_test_press.h"

#include "engine/ui/text.h"

namespace tuvari::crashtest {

void press::Press() {
  if (auto* text = GetComponent<Text>()) text->SetText("hi");
}

}  // namespace tuvari::crashtest
