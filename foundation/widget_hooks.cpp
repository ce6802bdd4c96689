/*
 * Each call runs its shared static hook if one is installed; after Reset, calls do nothing until
 * hooks are installed again.
 */
#include "foundation/widget_hooks.h"

namespace tuvari {

void WidgetHooks::PlayButtonClip() {
  if (playButtonClip) playButtonClip();
}

void WidgetHooks::LogAnalyticsEvent(const std::string& event, const EventParams& params) {
  if (logAnalyticsEvent) logAnalyticsEvent(event, params);
}

void WidgetHooks::Reset() {
  playButtonClip = nullptr;
  logAnalyticsEvent = nullptr;
}

}  // namespace tuvari
