#include "meta/meta_services.h"

#include "engine/platform/log.h"

namespace tuvari {

void MetaServices::SendMetadata() {}

void MetaServices::UpdateCoins() {}

void MetaServices::LogEvent(const std::string& /*name*/) {}

void MetaServices::LogEvent(const std::string& /*name*/, const std::string& /*key*/, const std::string& /*value*/) {}

void MetaServices::Share(std::function<void()> onShared) {
  if (onShared) onShared();
}

}  // namespace tuvari
