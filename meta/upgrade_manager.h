#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "foundation/singleton_component.h"
#include "player/stat_type.h"

namespace tuvari {

class Button;
class Image;
class PlayerProfile;
class RectTransform;
class Text;

// The idle bird's upgrade ladder: seven levels of four buttons, taken left to
// right. Each upgrade sets the idle feather rate or one of the two percent
// bonuses to the level table's value; each button unlocks by its own rule
// (free, gems, the social tasks, a share, a statistic, a rank). The ladder
// state is the profile's (level, position); it only moves forward, and every
// upgrade saves and sends the profile. The screen redraws whenever it is
// shown and after every upgrade.
class UpgradeManager : public SingletonComponent<UpgradeManager> {
 public:
  // The unlock rule of a button. Values are fixed.
  enum class ButtonType {
    Freebie = 0,
    Ad = 1,
    Gem = 2,
    Task = 3,
    Share = 4,
    Egg = 5,
    Pipes = 6,
    Die20 = 7,
    DiePipe49 = 8,
    Die100 = 9,
    Pipes500Coins = 10,
    Open7EggsCoins = 11,
    Open10EggsFeathers = 12,
    Pipes1000Feathers = 13,
    Die100Feathers = 14,
    RankSilver = 15,
    Open10EggsGuitar = 16,
    Pipes2000Guitar = 17,
  };
  // Which child of a button carries its label, and which button sprite it wears.
  enum class ButtonChildType { TextOnly = 0, Ad = 1, Gem = 2, Share = 3, Egg = 4, Pipes = 5, Die = 6, Rank = 7, Task = 8 };
  // What an upgrade sets.
  enum class RewardType { idle = 0, coins = 1, feathers = 2 };

  static constexpr int kPositions = 4;
  static constexpr int kLevelCount = 7;  // level 7: every level done
  static constexpr int kSilverRank = 5;  // Silver5
  static constexpr float kDimmedAlpha = 0.4f;
  static constexpr float kPulseScale = 1.05f;
  static constexpr float kPulseSeconds = 0.35f;
  static constexpr float kButtonLockSeconds = 0.01f;  // real time
  static constexpr const char* kUpgradeEvent = "idle_bird_upgraded";

  // One level of the ladder, one entry per button position.
  struct UpgradeData {
    std::array<SpriteRef, kPositions> icon;
    std::array<float, kPositions> upgradeAmount{};
    std::array<ButtonType, kPositions> buttonType{};
    std::array<RewardType, kPositions> rewardType{};
    std::array<ButtonChildType, kPositions> childType{};
  };
  // The statistic a button waits for, its count and its progress text.
  struct Requirement {
    StatType stat;
    int required;
    const char* progressFormat;
  };
  // A step of the ladder.
  struct Step {
    int level = 0;
    int pos = 0;
    bool operator==(const Step&) const = default;
  };

  // Set in the scene.
  std::vector<UpgradeData> _upgrades;  // indexed by level, 0-7
  std::array<Handle<RectTransform>, kPositions> _Sections;
  std::array<Handle<Image>, kPositions> _BirdIcons;
  std::array<Handle<Button>, kPositions> _Buttons;
  std::array<Handle<GameObject>, kPositions> _Checks;
  std::array<Handle<GameObject>, kPositions> _Previous;
  std::array<Handle<Text>, kPositions> _AmountText;
  std::vector<SpriteRef> _ButtonSprs;  // indexed by ButtonChildType
  Handle<GameObject> _ComingSoon;
  // The scene's click guard on every upgrade button (DisableButtonsFor1Second
  // before the upgrade's own click); a click binding that survives redraws.
  bool lockButtonsOnClick = true;

  Tween currentTween;  // the pulsing of the current button
  // Raised after every upgrade with the button position.
  Event<int> OnUpgradeAcquired;

  // The value name; the decimal number for an undefined value.
  static std::string NameOf(ButtonType type);
  // The statistic rows of the unlock table; nothing for the other types.
  static std::optional<Requirement> RequirementOf(ButtonType type);
  // The "economy_item" price name of a gem step; empty at other steps.
  static std::string_view GemItemName(Step step);

  // Redraws every button from the ladder state; rebinds the clicks.
  void DrawScreen();
  // The click of button `index`.
  void DoUpgrade(int index, ButtonType buttonType);
  // Performs the upgrade of the current step; nothing once the ladder is done.
  void DoActualUpgrade(int index);
  // All five social flags set.
  bool CheckSocialTasks() const;
  void CheckFollowTask(int index);
  Task<void> SpendGemsAsync(int index);
  // The gem price of the current step (0 at steps without one, or without the configuration).
  int GetGemAmount() const;
  // The spend key of the current step ("economy_item." + name); empty at other steps.
  std::string GetGemAmountStr() const;
  void UpdateUpgradeButton(ButtonType buttonType, int index, int requiredValue, int currentValue,
                           const std::string& unlockText, const std::string& progressText);
  void SetButtonUnlocked(ButtonType buttonType, int index, const std::string& unlockText);
  void SetButtonLocked(ButtonType buttonType, int index);
  void SetButtonProgress(ButtonType buttonType, int index, const std::string& progressText);
  // Disables the four buttons and gives each its state back 0.01 s later.
  void DisableButtonsFor1Second();

  // The profile's step; (0, 0) without a profile.
  static Step CurrentStep();

 protected:
  void OnEnable() override;

 private:
  void ResetPositions(int pos);
  void DimUnreachable(int pos);
  void Pulse(int pos);
  void DrawPosition(int index, const UpgradeData& data);
  void DrawLabelChild(Button& button, ButtonChildType childType);
  void WriteAmount(int index, const UpgradeData& data);
  void ApplyUnlockRule(int index, ButtonType type);
  void BindClick(int index, ButtonType type);
  void ShowComingSoon();
  void ShareForUpgrade(int index);
  void RequireStatistic(int index, const Requirement& requirement);
  void HideScreen();
  const UpgradeData* LevelData(int level) const;
  GameObject* LabelChild(int index) const;
  static int GemPrice(Step step);
  static int GemBalance();

  bool spendingGems_ = false;
  unsigned drawCount_ = 0;
};

}  // namespace tuvari
