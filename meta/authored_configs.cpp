/*
 * Builds the rank and egg reward configurations from tables in code, looking sprites up by name
 * when called. Each call makes a new object, handed out as shared and read-only.
 */
#include "meta/authored_configs.h"

#include "engine/render/sprite_library.h"

namespace tuvari {

std::shared_ptr<const PlayerRankConfig> AuthoredPlayerRankConfig() {
  struct Family {
    Enums::RankFlags rank;
    Color color;
    const char* trophy;
  };
  static const Family kFamilies[] = {
      {Enums::RankFlags::Bronze, {0.80f, 0.50f, 0.20f}, "trophy_bronze"},
      {Enums::RankFlags::Silver, {0.75f, 0.75f, 0.80f}, "trophy_silver"},
      {Enums::RankFlags::Gold, {1.00f, 0.80f, 0.15f}, "trophy_gold"},
      {Enums::RankFlags::Emerald, {0.15f, 0.75f, 0.45f}, "trophy_emerald"},
      {Enums::RankFlags::Diamond, {0.45f, 0.85f, 1.00f}, "trophy_diamond"},
      {Enums::RankFlags::Hacker, {0.60f, 0.20f, 0.90f}, "trophy_hacker"},
  };
  auto config = std::make_shared<PlayerRankConfig>();
  // Entries keep the table's order, and every family shares the "panel" sprite.
  for (const Family& f : kFamilies)
    config->_playerRankData.push_back(PlayerRankData{f.rank, f.color, SpriteLibrary::Get(f.trophy), SpriteLibrary::Get("panel")});
  return config;
}

std::shared_ptr<const EggRewardsConfig> AuthoredEggRewardsConfig() {
  auto config = std::make_shared<EggRewardsConfig>();
  // The gold egg has its own field and is not in the list of ordinary eggs.
  config->_goldEggSprite = SpriteLibrary::Get("egg_4");
  for (const char* name : {"egg", "egg_1", "egg_2", "egg_3"}) config->_eggSprites.push_back(SpriteLibrary::Get(name));
  constexpr auto rarity = &EggRewardData::Of;
  // The first figures add up to 100 (50 + 25 + 13 + 7 + 4 + 1), and each row's last figure is the
  // next row's second-to-last, such as 300 then 700, so changing one row affects its neighbours.
  config->_rewards = {
      rarity(TEggReward::Common, 50, 100, 300),        rarity(TEggReward::Rare, 25, 300, 700),
      rarity(TEggReward::Epic, 13, 700, 1500),         rarity(TEggReward::Legendary, 7, 1500, 3000),
      rarity(TEggReward::Mythic, 4, 3000, 6000),       rarity(TEggReward::Incredible, 1, 6000, 12000),
  };
  return config;
}

}  // namespace tuvari
