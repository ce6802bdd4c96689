/*
 * Checks the egg reward generator: picking a rarity by weight, rolling feathers within its range,
 * and a wheel chance that builds up over misses. Most tests hand it a small table directly, and
 * the last one lets it find its table through the service root. Real random rolls are used, so the
 * checks rely on bounds and wide margins instead of exact sequences.
 */
#include <gtest/gtest.h>

#include "foundation/service_root.h"
#include "meta/configurable_root.h"
#include "meta/reward_generator.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {
namespace {

// Shorthand for the table rows below; the arguments are rarity, weight, minimum and maximum
// feathers.
constexpr auto Rarity = &EggRewardData::Of;

// The weights add up to 100, so a dice value reads as a percentage. The feather ranges do not
// overlap, which lets a test tell the rarity from the amount alone.
std::shared_ptr<EggRewardsConfig> ThreeRarities() {
  auto config = std::make_shared<EggRewardsConfig>();
  config->_rewards = {Rarity(TEggReward::Common, 60, 10, 20), Rarity(TEggReward::Rare, 30, 100, 200),
                      Rarity(TEggReward::Epic, 10, 1000, 2000)};
  return config;
}

using RewardGeneratorTest = MetaTest;

// The running sums are 60, 90 and 100, and each upper bound belongs to its own rarity: 60 is still
// Common, 60.5 is Rare. A value beyond the total falls back to Common.
TEST_F(RewardGeneratorTest, RarityPickWalksTheRunningSum) {
  RewardGenerator generator(ThreeRarities());
  struct Case {
    float dice;
    TEggReward expected;
  } cases[] = {
      {0, TEggReward::Common},   {60, TEggReward::Common}, {60.5f, TEggReward::Rare},
      {90, TEggReward::Rare},    {95, TEggReward::Epic},   {100, TEggReward::Epic},
      {100.5f, TEggReward::Common},  // past the end
  };
  for (const Case& c : cases) EXPECT_EQ(generator.GetRewardByProb(c.dice), c.expected) << c.dice;
}

TEST_F(RewardGeneratorTest, WheelChanceGrowsWithEachMissAndAHitResetsIt) {
  RewardGenerator generator(ThreeRarities());
  int missesInARow = 0;
  int longest = 0;
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    if (generator.CalculateWheelSpin()) {
      ++hits;
      missesInARow = 0;
      EXPECT_EQ(generator.Chance(), 0.0f);
    } else {
      ++missesInARow;
      // Compared with a float tolerance, since a sum built up miss by miss may round differently
      // from one multiplication.
      EXPECT_FLOAT_EQ(generator.Chance(), 0.15f * static_cast<float>(missesInARow));
    }
    longest = std::max(longest, missesInARow);
  }
  // Six misses leave the chance at 0.9. The limit holds when a spin adds 0.15 before it rolls, so
  // the seventh spin has 1.05 and must hit.
  EXPECT_LE(longest, 6);
  EXPECT_GT(hits, 0);
}

TEST_F(RewardGeneratorTest, RewardsComeInRollOrderWithFeathersInTheirRarityRange) {
  RewardGenerator generator(ThreeRarities());
  EXPECT_TRUE(generator.GenerateRewards(0).empty());
  EXPECT_TRUE(generator.GenerateRewards(-3).empty());

  std::deque<RewardGenerator::EggReward> rewards = generator.GenerateRewards(600);
  ASSERT_EQ(rewards.size(), 600u);
  int perRange[3] = {};
  for (const auto& r : rewards) {
    const bool common = r.Feathers >= 10 && r.Feathers < 20;
    const bool rare = r.Feathers >= 100 && r.Feathers < 200;
    const bool epic = r.Feathers >= 1000 && r.Feathers < 2000;
    // Stops at an amount outside the three ranges, which the index below would otherwise count as
    // epic.
    ASSERT_TRUE(common || rare || epic) << r.Feathers;
    perRange[common ? 0 : rare ? 1 : 2]++;
  }
  // Weights 60/30/10: every rarity shows up, the common one most.
  EXPECT_GT(perRange[0], perRange[1]);
  EXPECT_GT(perRange[1], perRange[2]);
  EXPECT_GT(perRange[2], 0);
}

// Covers a minimum equal to the maximum and a minimum above it, 80 against 30. Both give the
// minimum.
TEST_F(RewardGeneratorTest, ARangeWithoutRoomGivesItsMinimum) {
  auto config = std::make_shared<EggRewardsConfig>();
  config->_rewards = {Rarity(TEggReward::Common, 1, 50, 50), Rarity(TEggReward::Rare, 1, 80, 30)};
  RewardGenerator generator(config);
  for (const auto& r : generator.GenerateRewards(40)) EXPECT_TRUE(r.Feathers == 50 || r.Feathers == 80) << r.Feathers;
}

// The requested number of rewards is still returned, each worth nothing.
TEST_F(RewardGeneratorTest, AnEmptyTableRollsZeroFeathers) {
  RewardGenerator generator(std::make_shared<EggRewardsConfig>());
  std::deque<RewardGenerator::EggReward> rewards = generator.GenerateRewards(3);
  ASSERT_EQ(rewards.size(), 3u);
  for (const auto& r : rewards) EXPECT_EQ(r.Feathers, 0);
}

TEST_F(RewardGeneratorTest, DefaultGeneratorTakesTheServiceRootConfiguration) {
  GameObject* root = engine.CreateObject("Root");
  auto* configs = root->AddComponent<ConfigurableRoot>();
  configs->_eggRewardsConfig = ThreeRarities();
  root->AddComponent<Context>()->_configurableRoot = configs;
  RewardGenerator generator;
  // The lowest minimum in the table is 10, and an empty table would give 0, so this shows that the
  // configured table was found.
  for (const auto& r : generator.GenerateRewards(20)) EXPECT_GE(r.Feathers, 10);
}

}  // namespace
}  // namespace tuvari::test
