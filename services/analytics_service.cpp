/*
 * Routes both the lookup and the replacement of the game's analytics service through one
 * InstalledService holder, with LocalAnalyticsService as its fallback type.
 */
#include "services/analytics_service.h"

#include "services/installed_service.h"
#include "services/local_analytics_service.h"

namespace tuvari {
namespace {

using Installed = InstalledService<AnalyticsService, LocalAnalyticsService>;

}  // namespace

AnalyticsService& AnalyticsService::Current() { return Installed::Current(); }

void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) { Installed::Install(std::move(service)); }

}  // namespace tuvari
