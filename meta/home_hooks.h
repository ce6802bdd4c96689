#pragma once
#include <functional>

#include "engine/core/task.h"

namespace tuvari {

// The home page's calls into screens that are not part of it: the earn page,
// the offline earnings and the invitation tiers. Each screen installs its
// hook when it is assembled; an empty hook does the stand-in written beside it.
struct HomeHooks {
  // EarnPage::LoadNewsItemsFromJson: build the earn-task list. Empty: nothing.
  static inline std::function<void()> loadEarnTasks;
  // EarnPage::AreThereAnyIncompleteTasks: the earn tab's badge. Empty: false.
  static inline std::function<bool()> anyIncompleteEarnTasks;
  // OfflineEarningsManager::HandlePlayerLogin, awaited at the home screen's first start. Empty: done at once.
  static inline std::function<Task<void>()> handlePlayerLogin;
  // InviteController::GetBoxIndex: the idle multiplier of the highest referral tier reached. Empty: 1.
  static inline std::function<int()> idleMultiplier;

  static void LoadEarnTasks();
  static bool AnyIncompleteEarnTasks();
  static Task<void> HandlePlayerLogin();
  static int IdleMultiplier();
  // Empties every hook.
  static void Reset();
};

}  // namespace tuvari
