#include "services/web_share.h"

#include "engine/platform/log.h"

namespace tuvari {

void WebShare::TriggerShare(const std::string& /*title*/, const std::string& /*text*/, const std::string& /*url*/) {
  Log::Info("WebShare: Sharing is only supported in WebGL builds");
}

void WebShare::ReceiveLogMessage(const std::string& message) { Log::Info("WebShare: " + message); }

}  // namespace tuvari
