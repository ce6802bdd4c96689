#pragma once
#include <vector>

#include "engine/core/color.h"
#include "engine/core/handle.h"
#include "engine/core/vector3.h"
#include "meta/nest_window.h"
#include "player/enums.h"

namespace tuvari {

class Image;
class Text;

// One trophy of the nest's classic view: its picture and the object scaled
// to mark the current tier.
struct TrophyWrapper {
  Handle<Image> TrophyImage;
  Handle<GameObject> Parent;
  Enums::RankFlags RankFlag = Enums::RankFlags::None;  // informative only
};

// The nest's classic statistics: rank, best score, classic deaths and pipes,
// and one trophy per rank tier (reached, current at full size, or locked).
class ClassicGameView : public ANestView {
 public:
  static constexpr int kTrophyCount = 6;

  Handle<Image> _currentRankImage;
  Handle<Text> _currentRankText;
  Handle<Text> _currentTierText;
  Handle<Text> _bestScoreText;
  Handle<Text> _totalDeathsText;
  Handle<Text> _totalPipesText;
  std::vector<TrophyWrapper> _trophies;  // in tier order
  Color _unlockedTrophyColor = Color::White();
  Color _lockedTrophyColor{1, 1, 1, 0.29411766f};
  Vector3 _trophyScale{0.65f, 0.65f, 0.65f};
  int _trophyUnlockedTier = 0;  // 1 to 6 after a fill

  void Initialize() override {
    SetTexts();
    SetTrophyView();
  }
  void SetTexts();
  void SetTrophyView();
};

}  // namespace tuvari
