#pragma once
#include <map>
#include <optional>
#include <string>

#include "player/enums.h"

namespace tuvari {

// The partner platform's task ids.
struct GameTasks {
  static constexpr const char* FirstGamePlayedEachDay = "4082-open-link-1725801542117";
  static constexpr const char* OpenAnEgg = "4082-open-link-1726014325665";
  static constexpr const char* CrossFinishLine = "8361-hefv-ovmr-5112589751986";
  static constexpr const char* CompleteDailyShareTask = "4082-open-link-1726014491733";
  static constexpr const char* RefillYourEnergyBar = "4082-open-link-1726015032284";
  static constexpr const char* CompleteAllInGameTasks = "4082-open-link-1726014043205";
  static constexpr const char* FullyUpgradeBird1 = "4082-open-link-1726013384285";
  static constexpr const char* FullyUpgradeBird2 = "4082-open-link-1726013826669";
  static constexpr const char* ConnectWallet = "4082-open-link-1726501013237";
  static constexpr const char* Play3DaysInARow = "4082-open-link-1726014661113";
  static constexpr const char* Play7DaysInARow = "4082-open-link-1726014760787";
  static constexpr const char* Play14DaysInARow = "4082-open-link-1726014800051";
  static constexpr const char* Play30DaysInARow = "4082-open-link-1726014852117";

  // Task type -> task id, every type of Enums::GameTaskType.
  static const std::map<Enums::GameTaskType, std::string> gameTaskTypeToValueMap;

  // The task id; nothing (and an error in the log) for a type without one.
  static std::optional<std::string> GetGameTaskValue(Enums::GameTaskType type);
  // Records the task in the profile; the twelfth distinct task reports
  // CompleteAllInGameTasks once.
  static void MarkAsDone(Enums::GameTaskType type);
};

}  // namespace tuvari
