/*
 * Looks up the partner's id for a game task and records finished tasks in the profile. MarkAsDone
 * writes to the _PlayerTasks map of the profile that App holds; when a new key brings that map to
 * twelve entries, it fetches the id of CompleteAllInGameTasks through GetGameTaskValue and passes
 * it to PlayerHooks. Other tasks are recorded without an event.
 */
#include "player/game_tasks.h"

#include "engine/platform/log.h"
#include "player/app.h"
#include "player/player_hooks.h"
#include "player/player_profile.h"

namespace tuvari {

using Task = Enums::GameTaskType;

const std::map<Task, std::string> GameTasks::gameTaskTypeToValueMap = {
    {Task::FirstGamePlayedEachDay, FirstGamePlayedEachDay},
    {Task::OpenAnEgg, OpenAnEgg},
    {Task::CrossFinishLine, CrossFinishLine},
    {Task::CompleteDailyShareTask, CompleteDailyShareTask},
    {Task::RefillYourEnergyBar, RefillYourEnergyBar},
    {Task::CompleteAllInGameTasks, CompleteAllInGameTasks},
    {Task::FullyUpgradeBird1, FullyUpgradeBird1},
    {Task::FullyUpgradeBird2, FullyUpgradeBird2},
    {Task::ConnectWallet, ConnectWallet},
    {Task::Play3DaysInARow, Play3DaysInARow},
    {Task::Play7DaysInARow, Play7DaysInARow},
    {Task::Play14DaysInARow, Play14DaysInARow},
    {Task::Play30DaysInARow, Play30DaysInARow},
};

std::optional<std::string> GameTasks::GetGameTaskValue(Task type) {
  auto found = gameTaskTypeToValueMap.find(type);
  if (found != gameTaskTypeToValueMap.end()) return found->second;
  std::string name(NameOf(type));
  // When NameOf gives no text, the log shows the enum's number instead.
  if (name.empty()) name = std::to_string(static_cast<int>(type));
  Log::Error("GameTaskType not found: " + name);
  return std::nullopt;
}

void GameTasks::MarkAsDone(Task type) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  // Only the call that adds the twelfth task reports; marking a recorded task again does not.
  const bool added = profile->_PlayerTasks.insert_or_assign(type, 1).second;
  constexpr size_t kAllInGameTasks = 12;
  // The size counts every key, including those loaded from a save: a profile loaded with eleven
  // tasks reports on its next new one, while a thirteenth key sends nothing.
  if (!added || profile->_PlayerTasks.size() != kAllInGameTasks) return;
  if (std::optional<std::string> id = GetGameTaskValue(Task::CompleteAllInGameTasks))
    PlayerHooks::SendPartnerEvent(Task::CompleteAllInGameTasks, *id);
}

}  // namespace tuvari
