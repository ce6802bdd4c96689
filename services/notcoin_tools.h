#pragma once
#include "engine/core/component.h"
#include "player/enums.h"

namespace tuvari {

// Developer buttons for the partner platform: a login-streak day, task
// reports and the backend registration, started exactly as the game's own
// calls and never awaited.
class notcoin : public Component {
 public:
  // LoginStreak + 1 on the player's tracker (reset period 48 h; at most one step per server day).
  void PromoteDay();
  void DoTest();   // OpenAnEgg
  void DoTest1();  // CrossFinishLine
  void DoTest2();  // ConnectWallet
  void DoTest3();  // Play14DaysInARow
  void DoTest4();  // Play30DaysInARow
  void DoTest5();  // Play3DaysInARow
  // Play7DaysInARow, RefillYourEnergyBar, CompleteDailyShareTask,
  // FirstGamePlayedEachDay, FullyUpgradeBird1, FullyUpgradeBird2, in order.
  void DoTest6();
  // Starts the backend's user creation.
  void UpdateData();

  // Reports one task with its partner id through the backend client.
  static void Report(Enums::GameTaskType task);
};

}  // namespace tuvari
