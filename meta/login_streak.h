#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"

namespace tuvari {

class Button;
class Image;
class Slider;
class Text;

// The login-streak panel: the streak on a progress bar with four eggs at 3, 7,
// 14 and 30 days. A reached egg is claimed in order, once for ever; the claim
// opens the egg screen. The panel refreshes each time it is shown and after
// each claim. The claim does not save: the flag goes with the next save.
class LoginStreak : public Component {
 public:
  static constexpr int kEggCount = 4;
  static constexpr int kNotReadyColor = 4;
  static constexpr const char* kReadyText = "READY!";

  // One egg as the refresh sees it.
  struct StreakData {
    int DayThreshold = 0;
    bool StreakAchieved = false;
    bool PreviousStreakAchieved = false;
    int ColorIndex = 0;
    std::string DayText;
  };

  std::vector<SpriteRef> _EggDisable;  // per egg: streak below its days
  std::vector<SpriteRef> _EggsActive;  // per egg: streak at or above its days
  std::vector<Handle<Image>> _Eggs;
  Handle<Image> _Fill;
  Handle<Slider> _SliderFill;
  Handle<GameObject> _Arrow;
  std::vector<Handle<Text>> _DaysText;
  std::vector<SpriteRef> _Colors;  // the panel's own image: 0-3 while that egg is ready, 4 otherwise
  Handle<Button> _ClaimButton;
  std::vector<Handle<GameObject>> _Check;
  std::vector<Handle<GameObject>> _Notifcation;
  std::vector<Handle<GameObject>> _EggGlows;

  // The login streak in days; 0 without a profile or tracker.
  static int Days();
  // The four eggs from the claimed flags.
  static std::array<StreakData, kEggCount> BuildStreakData(const std::array<bool, kEggCount>& claimed);
  // The progress bar's value for a streak: a broken line through (3, 0.253),
  // (7, 0.501), (14, 0.749) and (30, 1), in single precision.
  static float MapStreakToSliderValue(int days);
  // The analytics event of claiming egg `index`.
  static std::string ClaimEvent(int index);
  // Shows the panel (the earn page's login-streak row).
  static void ShowPanel();

  void Refresh();
  void UpdateSlider();
  void UpdateEggSprites(int days);
  void UpdateStreakRewards(int days);
  void SetStreakReady(int index, int colorIndex);
  void SetStreakCompleted(int index, const std::string& dayText, bool streakAchieved);
  bool AreStreakComponentsValid(int index) const;
  void SetImageSpriteSafely(int colorIndex);
  void Claim(int index);

 protected:
  void OnEnable() override { Refresh(); }

 private:
  bool SetUpIsValid() const;
};

}  // namespace tuvari
