#include "services/analytics_service.h"

#include "services/local_analytics_service.h"

namespace tuvari {
namespace {

std::unique_ptr<AnalyticsService>& Installed() {
  static std::unique_ptr<AnalyticsService> service;
  return service;
}

}  // namespace

AnalyticsService& AnalyticsService::Current() {
  std::unique_ptr<AnalyticsService>& service = Installed();
  if (!service) service = std::make_unique<LocalAnalyticsService>();
  return *service;
}

void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Installed() = std::move(service); }

}  // namespace tuvari
