#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tuvari {

// Calls from the widgets into layers above the foundation (the application
// root's click sound, the analytics facade), installed by those layers at
// start-up. An empty hook does the safe default written beside it.
struct WidgetHooks {
  // Text parameters of an analytics event, in order.
  using EventParams = std::vector<std::pair<std::string, std::string>>;

  // Play the interface click (App::PlayButtonClip on the running App). Empty: silence.
  static inline std::function<void()> playButtonClip;
  // Send an analytics event through the facade (FirebaseManager::LogEvent when
  // the list is empty, else LogEventParams). Empty: the event is dropped.
  static inline std::function<void(const std::string& event, const EventParams& params)> logAnalyticsEvent;

  static void PlayButtonClip();
  static void LogAnalyticsEvent(const std::string& event, const EventParams& params);
  // Empties every hook.
  static void Reset();
};

}  // namespace tuvari
