/*
 * Fills the classic statistics from the player profile, the game's constants and the rank
 * configuration. Both fill methods take the rank from the same helper, so the rank texts and the
 * trophy row agree. Without a profile the view still fills, with Bronze5 and a best score of 0.
 */
#include "meta/classic_game_view.h"

#include "engine/platform/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/configurable_root.h"
#include "meta/rank_system.h"
#include "player/app.h"
#include "player/game_constants.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

void Write(const Handle<Text>& text, const std::string& value) {
  if (Text* label = text.Get()) label->SetText(value);
}

Enums::Rank CurrentRank() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  return profile ? profile->_CurrentRank : Enums::Rank::Bronze5;
}

}  // namespace

void ClassicGameView::SetTexts() {
  using Classic = GameConstants::ClassicMode;
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  const Enums::Rank rank = CurrentRank();
  Write(_totalPipesText, FormatText("X{0}", {Classic::totalPipesPassedOG}));
  Write(_totalDeathsText, FormatText("X{0}", {Classic::totalDeathsOG}));
  Write(_bestScoreText, std::to_string(profile ? profile->_BestPipeScoreOG : 0));
  Write(_currentRankText, RankSystem::GetFormattedRankTier(rank));
  Write(_currentTierText, RankSystem::GetFormattedRankDigit(rank));
}

void ClassicGameView::SetTrophyView() {
  _trophyUnlockedTier = RankSystem::GetRankTier(CurrentRank());
  // Tiers count from 1 and trophies from 0: tier 3 gives 2, so trophies 0 to 2 get the unlocked
  // colour, later ones the locked colour, and trophy 2 alone full size.
  const int current = _trophyUnlockedTier - 1;
  const PlayerRankConfig& config = ConfigurableRoot::CurrentPlayerRankConfig();
  for (int k = 0; k < static_cast<int>(_trophies.size()); ++k) {
    const TrophyWrapper& trophy = _trophies[static_cast<size_t>(k)];
    const PlayerRankData& data = config.GetPlayerRankData(k);
    if (Image* image = trophy.TrophyImage.Get()) {
      image->SetSprite(data.featureSprite);
      image->SetColor(k > current ? _lockedTrophyColor : _unlockedTrophyColor);
    }
    if (GameObject* parent = trophy.Parent.Get()) parent->GetTransform().SetLocalScale(k == current ? Vector3::One() : _trophyScale);
    // The badge takes its colour from the current tier's data; with fewer trophies than that tier
    // needs, it keeps the colour it had.
    if (k == current)
      if (Image* badge = _currentRankImage.Get()) badge->SetColor(data.Color);
  }
}

}  // namespace tuvari
