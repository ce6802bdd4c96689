#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "foundation/widget_hooks.h"
#include "meta/meta_hooks.h"
#include "services/firebase_manager.h"
#include "services/local_analytics_service.h"

namespace tuvari::test {
namespace {

TEST(MetaHooksTest, ButtonEventsReachTheAnalyticsFacadeWithTheirParameters) {
  auto service = std::make_unique<LocalAnalyticsService>();
  service->recordEvents = true;
  LocalAnalyticsService* recorded = service.get();
  AnalyticsService::Install(std::move(service));
  Engine engine;
  engine.CreateObject("Analytics")->AddComponent<FirebaseManager>();
  MetaHooks::Install();
  WidgetHooks::LogAnalyticsEvent("open_shop", {});
  WidgetHooks::LogAnalyticsEvent("share", {{"place", "rank_up"}});
  MetaHooks::Reset();
  WidgetHooks::LogAnalyticsEvent("dropped", {});
  ASSERT_EQ(recorded->events.size(), 2u);
  EXPECT_EQ(recorded->events[0].name, "open_shop");
  EXPECT_EQ(std::get<std::string>(recorded->events[1].params.at("place")), "rank_up");
  AnalyticsService::Install(nullptr);
}

}  // namespace
}  // namespace tuvari::test
