#include "foundation/debug_parent.h"

namespace tuvari {

void DebugParent::Awake() {}

}  // namespace tuvari
