/*
 * Triggers a login-streak step, task reports and user creation by hand. The DoTest methods all go
 * through Report, and no method waits for the backend's answer.
 */
#include "services/notcoin_tools.h"

#include "engine/platform/time_span.h"
#include "player/app.h"
#include "player/game_tasks.h"
#include "player/game_tracker.h"
#include "player/player_profile.h"
#include "services/api_manager.h"

namespace tuvari {

using TaskType = Enums::GameTaskType;

void notcoin::PromoteDay() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // Without a profile or its tracker the call does nothing.
  if (profile && profile->_GameTracker)
    profile->_GameTracker->IncrementStat(StatType::LoginStreak, TimeSpan::FromHours(48));
}

void notcoin::Report(TaskType task) {
  ApiManager* api = ApiManager::Instance();
  const std::optional<std::string> id = GameTasks::GetGameTaskValue(task);
  // Sends only when the backend client exists and the task has an id; otherwise the report is
  // dropped without a log line.
  if (api && id) api->SendNotCoinEvent(task, *id).Forget();
}

void notcoin::DoTest() { Report(TaskType::OpenAnEgg); }
void notcoin::DoTest1() { Report(TaskType::CrossFinishLine); }
void notcoin::DoTest2() { Report(TaskType::ConnectWallet); }
void notcoin::DoTest3() { Report(TaskType::Play14DaysInARow); }
void notcoin::DoTest4() { Report(TaskType::Play30DaysInARow); }
void notcoin::DoTest5() { Report(TaskType::Play3DaysInARow); }

void notcoin::DoTest6() {
  // Each Report returns once its request is started, so the six can overlap and may finish in
  // another order.
  for (TaskType task : {TaskType::Play7DaysInARow, TaskType::RefillYourEnergyBar, TaskType::CompleteDailyShareTask,
                    TaskType::FirstGamePlayedEachDay, TaskType::FullyUpgradeBird1, TaskType::FullyUpgradeBird2})
    Report(task);
}

void notcoin::UpdateData() {
  if (ApiManager* api = ApiManager::Instance()) api->CreateUser().Forget();
}

}  // namespace tuvari
