#pragma once
#include <functional>
#include <string>

#include "engine/platform/date_time.h"
#include "player/enums.h"

namespace tuvari {

// Calls from the player layer into the layers above it (interface, round,
// backend), which install them when they start. An empty hook does the safe
// default written beside it.
struct PlayerHooks {
  // UIController::UpdateHelmetText: refresh the helmet counter. Empty: nothing.
  static inline std::function<void()> updateHelmetText;
  // ScoreController::score: the current run's score in pipes. Empty: 0.
  static inline std::function<int()> runScore;
  // ApiManager::SendNotCoinEvent: report a partner task (type, task id); the
  // hook starts the report and does not wait for it. Empty: nothing.
  static inline std::function<void(Enums::GameTaskType, const std::string&)> sendPartnerEvent;

  static void UpdateHelmetText();
  static int RunScore();
  static void SendPartnerEvent(Enums::GameTaskType type, const std::string& taskId);
  // Empties every hook.
  static void Reset();
};

// The backend's clock as the player layer reads it (ApiManager::server_time_utc
// is this value). MinValue means unset: nothing sets it in this build, so the
// time rules that read it stay idle until the backend or a test sets it.
struct ServerClock {
  static inline DateTime server_time_utc;  // UTC; MinValue = unset

  static bool IsSet() { return server_time_utc != DateTime::MinValue(); }
  static void Reset() { server_time_utc = DateTime::MinValue(); }
};

}  // namespace tuvari
