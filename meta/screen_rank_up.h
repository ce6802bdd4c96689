#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "player/enums.h"

namespace tuvari {

class Image;
class RectTransform;
class ScrollRect;
class Text;

// The rank-up screen shown after a classic death that raised the rank. Each
// showing pays the promotion's feathers (saved at once), counts them up,
// scrolls the badge strip to the new rank, and offers a share bonus. Done
// returns to the home screen, or over it just closes.
class ScreenRankUp : public Component {
 public:
  static constexpr float kCountSeconds = 2;
  static constexpr float kShareCountSeconds = 0.5f;
  static constexpr const char* kShareEvent = "shared_rank_screen";

  Handle<Image> _BigFeather;
  Handle<Text> _RankText;
  Handle<Text> _FeathersText;  // its parent is the counter's container
  Handle<Text> _ShareText;
  Handle<GameObject> _ShareBtn;
  Handle<GameObject> _PointsContinue;  // the done control
  Handle<GameObject> _PointsOpenBtn;
  int totalFeathers = 0;  // this showing's grant, bonus included
  int totalPoints = 0;    // the grant before the bonus
  Handle<GameObject> Scroller;
  Handle<ScrollRect> scrollRect;
  Handle<RectTransform> content;  // child i: the badge of rank i
  float scrollDuration = 1;
  float offset = 15;
  float baseScrollDuration = 0.1f;
  float scrollDurationMultiplier = 0.1f;

  struct Reward {
    int totalFeathers = 0;
    int totalPoints = 0;
  };
  // The grant for a promotion from `lastRank` to `rank`: 10000 per tier
  // gained, else 1000 x (5 - the new rank's digit); then the percent bonus.
  static Reward ComputeReward(Enums::Rank lastRank, Enums::Rank rank, float bonusPercent);
  // The number that ends the text; -1 for none (or one past 32 bits).
  static int ExtractEndingInteger(const std::string& text);
  // The strip's normalised scroll target for a badge; 0 when the content is
  // no wider than its viewport.
  static float ScrollTarget(float offset, float childX, float contentX, float childWidth, float viewportWidth,
                            float contentWidth);
  // The counter's text: the feather sprite, then the value with group separators.
  static std::string CounterText(float value);

  void Done();
  void ScrollToObjectAndScale(int index);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowReward();
  void OnShareClicked();
  void OnShared();
  void ShowContinue(bool show);
  void WriteCounter(float value);
  Routine AnimateScrollToObject(int targetIndex, Handle<RectTransform> targetObject);
};

}  // namespace tuvari
