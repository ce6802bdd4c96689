/*
 * Turns key presses into statistic increments by walking a fixed table on every update. The table
 * gives each key a statistic and an amount, and the amount decides which of the tracker's two
 * increment methods is called. None of the listed types has its own case in
 * GameTracker::CreateStat, so new ones count on a plain Stat.
 */
#include "player/my_stats.h"

#include <array>

#include "engine/input/input_system.h"
#include "player/app.h"
#include "player/game_tracker.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

struct StatKey {
  KeyCode key;
  StatType stat;
  int amount;  // 0: a single increment
};

constexpr std::array<StatKey, 15> kKeys{{
    {KeyCode::A, StatType::EggsUpgradeTask, 0},   {KeyCode::B, StatType::PipesUpgradeTask, 100},
    {KeyCode::C, StatType::TotalEggs, 0},         {KeyCode::D, StatType::TotalDeaths, 0},
    {KeyCode::E, StatType::TotalPipesPassed, 0},  {KeyCode::F, StatType::TotalDeathsOG, 0},
    {KeyCode::G, StatType::TotalPipesPassedOG, 0}, {KeyCode::H, StatType::Die20, 0},
    {KeyCode::I, StatType::Die100, 10},           {KeyCode::J, StatType::DiePipe49, 0},
    {KeyCode::K, StatType::Pipes500Coins, 100},   {KeyCode::L, StatType::Open7EggsCoins, 0},
    {KeyCode::M, StatType::Open10EggsFeathers, 0}, {KeyCode::N, StatType::Pipes1000Feathers, 100},
    {KeyCode::O, StatType::Die100Feathers, 10},
}};

}  // namespace

void MyStats::Update() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  GameTracker* tracker = profile ? profile->_GameTracker.get() : nullptr;
  // Presses made before a profile and its tracker exist are ignored, not remembered.
  if (!tracker) return;
  for (const StatKey& k : kKeys) {
    if (!Input::GetKeyDown(k.key)) continue;
    // B queues one increment of 100 at the back, while A queues a single one at the front. With A
    // and C pressed in the same frame, C is queued last and so lands ahead of A.
    if (k.amount == 0)
      tracker->IncrementStat(k.stat);
    else
      tracker->IncrementStatByValue(k.stat, k.amount);
  }
}

}  // namespace tuvari
