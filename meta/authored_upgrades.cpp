/*
 * Turns a compile-time table of levels and steps into the list of upgrade data the manager's types
 * describe. Each table cell gives the button, reward and amount; the icon follows from the step
 * alone and the label child from the button type. The table's order is the level order, so moving
 * a row renumbers the levels after it.
 */
#include "meta/authored_upgrades.h"

#include <array>

#include "engine/render/sprite_library.h"

namespace tuvari {
namespace {

using Type = UpgradeManager::ButtonType;
using Child = UpgradeManager::ButtonChildType;
using Reward = UpgradeManager::RewardType;

// One step of a level. The label child is not stored here but derived by ChildTypeFor, so the two
// cannot disagree.
struct Rung {
  Type button;
  Reward reward;
  float amount;
};

// Indexed by step, so every level shows the same four icons in the same order.
constexpr std::array<const char*, UpgradeManager::kPositions> kIcons{"bird", "bird_blue", "bird_green", "bird_red"};

// Rates climb level by level; the bonuses are percent. The statistic
// buttons stand where the round, the deaths and the egg screen count their
// statistics (the pipes of level 1 step 3, the deaths of level 2 steps 0
// and 3, and so on); the gem buttons at the priced steps.
constexpr std::array<std::array<Rung, UpgradeManager::kPositions>, UpgradeManager::kLevelCount + 1> kLadder{{
    {{{Type::Freebie, Reward::idle, 1}, {Type::Gem, Reward::idle, 2}, {Type::Share, Reward::feathers, 5},
      {Type::Task, Reward::idle, 3}}},
    {{{Type::Egg, Reward::idle, 4}, {Type::Gem, Reward::coins, 5}, {Type::DiePipe49, Reward::idle, 5},
      {Type::Pipes, Reward::feathers, 10}}},
    {{{Type::Die20, Reward::idle, 6}, {Type::Gem, Reward::idle, 8}, {Type::RankSilver, Reward::coins, 10},
      {Type::Die100, Reward::idle, 10}}},
    {{{Type::Pipes500Coins, Reward::coins, 15}, {Type::Gem, Reward::idle, 12},
      {Type::Open7EggsCoins, Reward::coins, 20}, {Type::Freebie, Reward::idle, 14}}},
    {{{Type::Gem, Reward::idle, 16}, {Type::Open10EggsFeathers, Reward::feathers, 15},
      {Type::Pipes1000Feathers, Reward::feathers, 20}, {Type::Die100Feathers, Reward::idle, 18}}},
    {{{Type::Gem, Reward::idle, 20}, {Type::Gem, Reward::coins, 25}, {Type::Gem, Reward::feathers, 25},
      {Type::Gem, Reward::idle, 25}}},
    {{{Type::Open10EggsGuitar, Reward::idle, 30}, {Type::Pipes2000Guitar, Reward::feathers, 30},
      {Type::Share, Reward::coins, 30}, {Type::Gem, Reward::idle, 40}}},
    {{{Type::Freebie, Reward::idle, 50}, {Type::Freebie, Reward::coins, 40}, {Type::Freebie, Reward::feathers, 40},
      {Type::Freebie, Reward::idle, 60}}},
}};

}  // namespace

// Several rules share one child: all pipe counts map to Pipes, whatever their target or reward.
UpgradeManager::ButtonChildType ChildTypeFor(UpgradeManager::ButtonType type) {
  switch (type) {
    case Type::Ad: return Child::Ad;
    case Type::Gem: return Child::Gem;
    case Type::Task: return Child::Task;
    case Type::Share: return Child::Share;
    case Type::Egg:
    case Type::Open7EggsCoins:
    case Type::Open10EggsFeathers:
    case Type::Open10EggsGuitar: return Child::Egg;
    case Type::Pipes:
    case Type::Pipes500Coins:
    case Type::Pipes1000Feathers:
    case Type::Pipes2000Guitar: return Child::Pipes;
    case Type::Die20:
    case Type::DiePipe49:
    case Type::Die100:
    case Type::Die100Feathers: return Child::Die;
    case Type::RankSilver: return Child::Rank;
    // Freebie ends up here, and so would a new button type that is given no case of its own.
    default: return Child::TextOnly;
  }
}

std::vector<UpgradeManager::UpgradeData> AuthoredUpgradeLadder() {
  std::vector<UpgradeManager::UpgradeData> ladder;
  // The pipe buttons must stay where ScoreController::CountPassedPipe expects them: level 1 step
  // 3, level 3 step 0, level 4 step 2 and level 6 step 1. If one moves, its statistic is still
  // counted at the old position.
  for (const auto& level : kLadder) {
    UpgradeManager::UpgradeData data;
    for (size_t i = 0; i < level.size(); ++i) {
      data.icon[i] = SpriteLibrary::Get(kIcons[i]);
      data.upgradeAmount[i] = level[i].amount;
      data.buttonType[i] = level[i].button;
      data.rewardType[i] = level[i].reward;
      // For level 3 step 0 this loop stores icon "bird", amount 15, button Pipes500Coins, reward
      // coins and child Pipes.
      data.childType[i] = ChildTypeFor(level[i].button);
    }
    ladder.push_back(data);
  }
  return ladder;
}

}  // namespace tuvari
