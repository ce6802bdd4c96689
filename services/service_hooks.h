#pragma once
#include <functional>
#include <string>

namespace tuvari {

// Calls from the services layer into the interface above it (the panel
// switchboard and the news list), which installs them when it starts. An
// empty hook does the safe default written beside it.
struct ServiceHooks {
  // Hide the switchboard's processing panel after a gem spend. Empty: nothing.
  static inline std::function<void()> hideProcessingPanel;
  // Whether the device-session prompt is shown (active in the hierarchy). Empty: false.
  static inline std::function<bool()> isDevicePromptActive;
  // Show the shutdown notice with this text (the notice writes it every time
  // it is shown). Empty: nothing.
  static inline std::function<void(const std::string& message)> showShutdownNotice;
  // Build the news list from App::News. Empty: nothing.
  static inline std::function<void()> loadNews;
  // UIController::ShareSuccessful: the share sheet reported back (any
  // result); grants the first-share reward once. Empty: nothing.
  static inline std::function<void()> shareSuccessful;
  // Show the switchboard's tab bar (_Navigation). Empty: nothing.
  static inline std::function<void()> showNavigation;

  static void HideProcessingPanel();
  static bool IsDevicePromptActive();
  static void ShowShutdownNotice(const std::string& message);
  static void LoadNews();
  static void ShareSuccessful();
  static void ShowNavigation();
  // Empties every hook.
  static void Reset();
};

}  // namespace tuvari
