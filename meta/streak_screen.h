#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace tuvari {

class Image;
class Text;
class UiParticleBurst;

// What an egg of the egg screen rewards: a login streak or a classic trophy.
enum class EggRewardType { Streak = 0, Trophy = 1 };

// The egg-cracking screen on the switchboard's streak panel; the switchboard
// sets its reward type before it shows the panel. Each showing closes the
// egg; two taps crack and open it and pay its feathers; continue closes the
// screen, or after a trophy egg hands over to the rank-up screen or the next
// round. Nothing here saves: the balance goes with the next save.
class StreakScreen : public Component {
 public:
  static constexpr int kStreakFeathersPerStep = 420;
  static constexpr int kTrophyFeathersPerRank = 50;
  static constexpr int kTrophyBaseFeathers = 100;
  static constexpr float kCountSeconds = 2;
  static constexpr float kShakeSeconds = 0.1f;

  std::vector<AudioClipRef> _Clips;  // 0 crack, 1 open
  Handle<GameObject> _Glow;
  Handle<GameObject> _Glow2;
  Handle<GameObject> _Open;
  Handle<GameObject> _Flash;
  Handle<GameObject> _OpenBtn;  // the egg's tap target
  Handle<GameObject> _Filling;
  Handle<GameObject> _PointScreen;
  Handle<GameObject> _Awesome;
  Handle<GameObject> _Continue;
  Handle<GameObject> _EggShadow;
  Handle<GameObject> _Smoke;
  Handle<GameObject> _PointsContinue;  // the continue tap
  Handle<GameObject> _PointsOpenBtn;
  Handle<GameObject> _PointTitle;
  std::vector<Handle<GameObject>> _Cracks;  // at least two
  Handle<Text> _PointsText;
  Handle<Text> _FeathersText;
  Handle<UiParticleBurst> _CoinExplode;
  Handle<UiParticleBurst> _StarExplode;
  Handle<UiParticleBurst> _FeatherExplode;
  std::vector<Handle<Image>> _EggImage;  // the first is the egg
  int totalFeathers = 0;  // this egg's feathers, bonus included
  int totalPoints = 0;
  int streak = 0;  // the streak egg's multiplier
  Tween continueTween;  // the count that leads to the continue controls
  int crackIndex = 0;
  EggRewardType rewardType = EggRewardType::Streak;
  bool collectPoints = false;

  // The streak egg's multiplier for a login streak of `days`: 2, 5, 10 or 20.
  static int StreakMultiplier(int days);
  // The egg's feathers before the bonus.
  static int BaseFeathers(EggRewardType type, int streakMultiplier, int rankIndex);
  // The base plus its percent bonus, the bonus rounded half to even.
  static int WithBonus(int base, float bonusPercent);
  // The feathers text of the count.
  static std::string FeathersCounterText(float value);

  // The egg tap: the first cracks it, the second opens it and pays.
  void Open();
  // The continue tap; runs once per showing.
  void CollectPoints();

 protected:
  void OnEnable() override;

 private:
  void SetUp();
  void ResetViews();
  void PlayClip(size_t index);
  void SetBurstCounts(int coins, int stars, int feathers);
  void OpenEgg();
  void CountTasks();
  void Pay();
  void ContinueTrophy();
  // Hides the screen and gives back the bars it hid.
  void Close();

  bool navigationWasShown_ = false;
  bool currenciesWereShown_ = false;
};

}  // namespace tuvari
