/*
 * Checks the rank and egg reward tables and the scene object that holds them. Lookups always give
 * an entry or report failure, even for an empty table or an index out of range. Validation returns
 * a list of problems, which the root logs when it wakes.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_library.h"
#include "meta/authored_configs.h"
#include "meta/configurable_root.h"
#include "tests/meta/meta_fixture.h"

namespace tuvari::test {
namespace {

// Builds a complete rank table. The order counts: index lookups and validation expect Bronze first
// and Hacker last.
PlayerRankConfig SixFamilies() {
  PlayerRankConfig config;
  for (auto family : {Enums::RankFlags::Bronze, Enums::RankFlags::Silver, Enums::RankFlags::Gold,
                      Enums::RankFlags::Emerald, Enums::RankFlags::Diamond, Enums::RankFlags::Hacker})
    config._playerRankData.push_back(PlayerRankData{family, Color::White(), SpriteLibrary::Get("trophy"), nullptr});
  return config;
}

// Short name for the factory, whose arguments are rarity, weight, minimum and maximum of feathers.
constexpr auto Rarity = &EggRewardData::Of;

using ConfigsTest = MetaTest;

TEST_F(ConfigsTest, FamilyLookupStripsTheDigitAndFindsTheEntry) {
  PlayerRankConfig config = SixFamilies();
  PlayerRankData data;
  ASSERT_TRUE(config.GetPlayerRankData(Enums::Rank::Hacker1, data));
  EXPECT_EQ(data.Rank, Enums::RankFlags::Hacker);
  ASSERT_TRUE(config.GetPlayerRankData(Enums::Rank::Silver3, data));
  EXPECT_EQ(data.Rank, Enums::RankFlags::Silver);

  // Without the Hacker entry the lookup must fail and also clear the output, which still holds
  // Silver from the call before.
  config._playerRankData.pop_back();
  EXPECT_FALSE(config.GetPlayerRankData(Enums::Rank::Hacker1, data));
  EXPECT_EQ(data.Rank, Enums::RankFlags::None);
  // A value that belongs to no rank fails in the same way.
  EXPECT_FALSE(config.GetPlayerRankData(static_cast<Enums::Rank>(40), data));
}

TEST_F(ConfigsTest, IndexLookupClampsToTheLastEntryAndSurvivesAnEmptyList) {
  PlayerRankConfig config = SixFamilies();
  // A negative index also goes to the last entry, not to the first: -1 and 9 both give Hacker.
  EXPECT_EQ(config.GetPlayerRankData(-1).Rank, Enums::RankFlags::Hacker);
  EXPECT_EQ(config.GetPlayerRankData(9).Rank, Enums::RankFlags::Hacker);
  EXPECT_EQ(config.GetPlayerRankData(2).Rank, Enums::RankFlags::Gold);
  // An empty table has no last entry to fall back on, so an entry of rank None is returned.
  EXPECT_EQ(PlayerRankConfig{}.GetPlayerRankData(0).Rank, Enums::RankFlags::None);
}

TEST_F(ConfigsTest, RewardLookupFallsBackToTheFirstEntryAndSumsTheWeights) {
  EggRewardsConfig config;
  EXPECT_EQ(config.GetReward(TEggReward::Rare).MaxFeatherReward, 0);  // empty table: a zero entry
  config._rewards = {Rarity(TEggReward::Common, 60, 1, 5), Rarity(TEggReward::Rare, 30, 5, 9),
                     Rarity(TEggReward::Epic, 10, 9, 20)};
  // Mythic is not in the table, so the first entry, Common, answers for it.
  EXPECT_EQ(config.GetReward(TEggReward::Mythic).EggRewardType, TEggReward::Common);
  EXPECT_EQ(config.GetReward(TEggReward::Epic).MinFeatherReward, 9);
  // The weights add up to 60 + 30 + 10 = 100.
  EXPECT_FLOAT_EQ(config.GetSumOfProbabilities(), 100);
  std::vector<AEggReward> all = config.GetAllRewards();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[1].EggRewardType, TEggReward::Rare);
  EXPECT_FLOAT_EQ(all[1].Propability, 30);
  // These two values come from the config's defaults, as the test sets neither.
  EXPECT_EQ(config.WheelSpinGemPrice(), 800.0f);
  EXPECT_EQ(config.FreeRewardsCount(), 1);
}

TEST_F(ConfigsTest, RandomEggSpriteIsNoneForAnEmptyListAndOneOfTheListOtherwise) {
  EggRewardsConfig config;
  EXPECT_EQ(config.GetRandomEggSprite(), nullptr);
  config._eggSprites = {SpriteLibrary::Get("egg"), SpriteLibrary::Get("egg_1")};
  // The choice is random, so repeated draws check only that each result belongs to the list.
  for (int i = 0; i < 20; ++i) {
    SpriteRef sprite = config.GetRandomEggSprite();
    EXPECT_TRUE(sprite == config._eggSprites[0] || sprite == config._eggSprites[1]);
  }
}

TEST_F(ConfigsTest, AuthoredContentIsValid) {
  // An empty problem list means valid, so content that breaks a rule fails here before a scene
  // uses it.
  EXPECT_TRUE(AuthoredPlayerRankConfig()->Validate().empty());
  EXPECT_TRUE(AuthoredEggRewardsConfig()->Validate().empty());
}

TEST_F(ConfigsTest, RootReportsEveryProblemWhenItWakes) {
  auto broken = std::make_shared<EggRewardsConfig>();
  // Equal limits of 50 and 50 are already an error, since the minimum must lie below the maximum.
  // The egg sprites are left empty as a second problem.
  broken->_rewards = {Rarity(TEggReward::Common, 1, 50, 50)};
  auto ranks = std::make_shared<PlayerRankConfig>(SixFamilies());
  // Puts Silver before Bronze: the table is complete, but its order is wrong.
  std::swap(ranks->_playerRankData[0], ranks->_playerRankData[1]);

  ConfigurableRoot* root = nullptr;
  engine.Build([&] {
    root = engine.CreateObject("Config")->AddComponent<ConfigurableRoot>();
    // Assigned inside the build block, so the configs are in place when the root wakes and
    // validates them.
    root->_eggRewardsConfig = broken;
    root->_playerRankConfig = ranks;
  });
  // Problems from both configs must be logged, so the first one found does not end the validation.
  EXPECT_TRUE(Logged("rarity entry 0 has a minimum of feathers at or above its maximum"));
  EXPECT_TRUE(Logged("no egg sprites"));
  EXPECT_TRUE(Logged("entry 0 should be Bronze, is Silver"));
  EXPECT_FALSE(root->ValidateConfigs());
}

TEST_F(ConfigsTest, RootWithoutConfigsAnswersEmptyOnes) {
  // Created outside a build block and given no configs, so the getters have to supply empty ones
  // instead of following a null pointer.
  ConfigurableRoot* root = engine.CreateObject("Config")->AddComponent<ConfigurableRoot>();
  EXPECT_TRUE(root->GetPlayerRankConfig()._playerRankData.empty());
  EXPECT_EQ(root->GetEggRewardsConfig().GetSpritesCount(), 0);
  EXPECT_NE(root->ShareEggRewardsConfig(), nullptr);
}

}  // namespace
}  // namespace tuvari::test
