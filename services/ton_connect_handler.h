#pragma once
#include "engine/core/component.h"

namespace tuvari {

// The messenger host's wallet connection; it does nothing without the host.
class TonConnectHandler : public Component {};

}  // namespace tuvari
