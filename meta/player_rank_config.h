#pragma once
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "player/enums.h"

namespace tuvari {

// The look of one rank family (Bronze .. Hacker).
struct PlayerRankData {
  Enums::RankFlags Rank = Enums::RankFlags::None;
  tuvari::Color Color;
  SpriteRef featureSprite;         // trophy and badge picture
  SpriteRef rankBackgroundSprite;  // kept for the art; nothing reads it
};

// The rank families' looks, one entry per family in tier order.
class PlayerRankConfig {
 public:
  std::vector<PlayerRankData> _playerRankData;

  // The entry of the rank's family ("Silver3" -> Silver); false when the
  // family name does not parse or has no entry.
  bool GetPlayerRankData(Enums::Rank rank, PlayerRankData& data) const;
  // The entry at index; the last entry for an index outside the list, and
  // an empty entry when the list itself is empty.
  const PlayerRankData& GetPlayerRankData(int index) const;

  // What is wrong with the data, one line per problem; empty when sound.
  std::vector<std::string> Validate() const;
};

// The family of a rank name with its digits and hyphens removed, parsed
// case-sensitively; None when it is no family name.
Enums::RankFlags ParseRankFamily(std::string_view familyName);
// "Bronze" .. "Hacker"; "None" for anything else.
std::string_view RankFamilyName(Enums::RankFlags family);

}  // namespace tuvari
