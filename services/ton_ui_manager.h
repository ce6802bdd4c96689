#pragma once
#include "engine/core/component.h"

namespace tuvari {

// The interface of the messenger host's wallet connection; it does nothing without the host.
class TonUIManager : public Component {};

}  // namespace tuvari
