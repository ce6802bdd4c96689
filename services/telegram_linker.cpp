/*
 * Logs one fixed line and leaves the given channel unused; nothing is opened.
 */
#include "services/telegram_linker.h"

#include "engine/platform/log.h"

namespace tuvari {

void TelegramLinker::OpenTuvariBirdChannel(const std::string& /*channel*/) {
  Log::Info("This function is intended for WebGL builds.");
}

}  // namespace tuvari
