/*
 * Forwards the home page's calls to installed functions and answers with a fixed default where a
 * hook is empty, so callers need no check of their own.
 */
#include "meta/home_hooks.h"

namespace tuvari {

void HomeHooks::LoadEarnTasks() {
  if (loadEarnTasks) loadEarnTasks();
}

bool HomeHooks::AnyIncompleteEarnTasks() { return anyIncompleteEarnTasks ? anyIncompleteEarnTasks() : false; }

Task<void> HomeHooks::HandlePlayerLogin() { return handlePlayerLogin ? handlePlayerLogin() : Task<void>::CompletedTask(); }

int HomeHooks::IdleMultiplier() { return idleMultiplier ? idleMultiplier() : 1; }

// Assigning nullptr empties a std::function, which brings the defaults back.
void HomeHooks::Reset() {
  loadEarnTasks = nullptr;
  anyIncompleteEarnTasks = nullptr;
  handlePlayerLogin = nullptr;
  idleMultiplier = nullptr;
}

}  // namespace tuvari
