#pragma once
#include <memory>
#include <string>

#include "services/local_analytics_service.h"

namespace tuvari::testing {

// Installs analytics that remember every event, answering these remote values
// (a JSON object); the installed service is returned for the test to read.
inline LocalAnalyticsService* InstallRecordingAnalytics(const std::string& remoteValues = "{}") {
  auto service = std::make_unique<LocalAnalyticsService>();
  service->recordEvents = true;
  service->LoadOverrides(remoteValues);
  LocalAnalyticsService* installed = service.get();
  AnalyticsService::Install(std::move(service));
  return installed;
}

}  // namespace tuvari::testing
