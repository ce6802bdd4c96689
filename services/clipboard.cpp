/*
 * Both methods only write to the log; CopyText leaves its argument unused and does not log it.
 */
#include "services/clipboard.h"

#include "engine/platform/log.h"

namespace tuvari {

void Clipboard::CopyText(const std::string& /*text*/) { Log::Info("Clipboard copy is only supported in WebGL builds."); }

void Clipboard::ReceiveLogMessage(const std::string& message) { Log::Info("Clipboard: " + message); }

}  // namespace tuvari
