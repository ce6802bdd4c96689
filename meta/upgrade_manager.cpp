/*
 * Draws the upgrade screen and carries out its steps. The profile's level and position are the
 * record of progress: DrawScreen rebuilds the buttons from them, and a click goes through
 * DoUpgrade, which picks the condition to check, to DoActualUpgrade, which grants the reward,
 * advances the step, saves and redraws. Sharing and gem spending finish later, so both compare the
 * step they started on with the current one before granting. The drawing order matters, because
 * the later stages read the active and interactable flags that the earlier ones set.
 */
#include "meta/upgrade_manager.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/audio/audio_source.h"
#include "engine/platform/culture_info.h"
#include "engine/platform/log.h"
#include "engine/platform/text_format.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/home_page.h"
#include "meta/meta_services.h"
#include "meta/uni_navigation.h"
#include "player/app.h"
#include "player/enum_text.h"
#include "player/game_tracker.h"
#include "player/player_profile.h"
#include "services/api_manager.h"

namespace tuvari {
namespace {

using ButtonType = UpgradeManager::ButtonType;
using RewardType = UpgradeManager::RewardType;
using Step = UpgradeManager::Step;

// Indexed by the numeric value of ButtonType, so the order has to follow the enum.
constexpr std::array<std::string_view, 18> kButtonTypeNames{
    "Freebie", "Ad", "Gem", "Task", "Share", "Egg", "Pipes", "Die20", "DiePipe49", "Die100",
    "Pipes500Coins", "Open7EggsCoins", "Open10EggsFeathers", "Pipes1000Feathers", "Die100Feathers",
    "RankSilver", "Open10EggsGuitar", "Pipes2000Guitar"};

// Pairs a step, given as level and position, with the config name of its gem price.
struct GemStep {
  Step step;
  std::string_view name;
};
// The names are keys for both the price lookup and the spend request, so a changed spelling would
// ask for a different entry.
constexpr std::array<GemStep, 10> kGemSteps{{{{0, 1}, "first_upgrade_bird"},
                                             {{1, 1}, "second_upgrade_bird"},
                                             {{2, 1}, "third_upgrade_bird"},
                                             {{3, 1}, "forth_upgrade_bird"},
                                             {{4, 0}, "fifth_upgrade_bird"},
                                             {{5, 0}, "sixth_upgrade_bird"},
                                             {{5, 1}, "seventh_upgrade_bird"},
                                             {{5, 2}, "eight_upgrade_bird"},
                                             {{5, 3}, "nine_upgrade_bird"},
                                             {{6, 3}, "ten_upgrade_bird"}}};

constexpr const char* kGemSection = "economy_item";
constexpr const char* kUnlockText = "UNLOCK";
// A locked label starts further in, at 115.355 instead of 20.445, which leaves room for the lock
// icon on its left.
constexpr float kUnlockedLeftInset = 20.445f;
constexpr float kLockedLeftInset = 115.355f;
constexpr float kRightInset = 20.445f;

PlayerProfile* Profile() { return App::m_PlayerProfile.get(); }

// A missing profile or tracker reads as 0, which meets none of the requirements listed in
// RequirementOf.
int StatValue(StatType stat) {
  PlayerProfile* profile = Profile();
  return profile && profile->_GameTracker ? profile->_GameTracker->GetStatValue(stat) : 0;
}

// Ranks compare by their numeric value, so any rank above silver counts as well.
bool RankReached() {
  PlayerProfile* profile = Profile();
  return profile && static_cast<int>(profile->_CurrentRank) >= UpgradeManager::kSilverRank;
}

bool ValidPosition(int index) { return index >= 0 && index < UpgradeManager::kPositions; }

// The amount replaces the old rate or bonus instead of adding to it, so upgradeAmount holds the
// new value and not the increase.
void SetReward(PlayerProfile& profile, RewardType type, float amount) {
  switch (type) {
    case RewardType::idle: profile._FeatherRatePerMinute = amount; break;
    case RewardType::coins: profile._CurrentCoinsBonus = amount; break;
    case RewardType::feathers: profile._CurrentFeathersBonus = amount; break;
  }
}

void SetSectionAlpha(RectTransform* section, float alpha, bool addWhenMissing) {
  if (!section) return;
  GameObject& object = section->GetGameObject();
  CanvasGroup* group = object.GetComponent<CanvasGroup>();
  // Dimming has to add a missing group in order to work. Resetting to full alpha does not ask for
  // one, since a section without a group was not dimmed through it.
  if (!group && addWhenMissing) group = object.AddComponent<CanvasGroup>();
  if (group) group->alpha = alpha;
}

// The lock icon: the first image below the label child (the child's own image aside).
Image* LockIcon(GameObject& label) {
  for (const auto& child : label.Children())
    if (Image* image = child->GetComponentInChildren<Image>(true)) return image;
  return nullptr;
}

void SetTextInsets(Text& text, float left, float right) {
  if (auto* rect = text.GetGameObject().GetComponent<RectTransform>()) {
    rect->SetOffsetMin({left, 0});
    // The upper offset is measured from the right anchor, so an inset towards the middle is
    // negative: 20.445 is passed as -20.445.
    rect->SetOffsetMax({-right, 0});
  }
}

}  // namespace

std::string UpgradeManager::NameOf(ButtonType type) {
  std::string_view name = EnumText::NameAt(kButtonTypeNames, static_cast<int>(type));
  // A value without an entry in the table gives its number, so a log line still identifies it.
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

// Gives the statistic, the count needed and the progress text for types settled by a counter;
// others give nullopt and need their own case in the callers. The count stands both as a number
// and inside the text, so the two have to change together. Pipes at 250 reads 250/1000.
std::optional<UpgradeManager::Requirement> UpgradeManager::RequirementOf(ButtonType type) {
  switch (type) {
    case ButtonType::Egg: return Requirement{StatType::EggsUpgradeTask, 5, "{0}/5"};
    case ButtonType::Pipes: return Requirement{StatType::PipesUpgradeTask, 1000, "{0}/1000"};
    case ButtonType::Die20: return Requirement{StatType::Die20, 20, "{0}/20"};
    case ButtonType::DiePipe49: return Requirement{StatType::DiePipe49, 1, "DIE ON\nPIPE 49"};
    case ButtonType::Die100: return Requirement{StatType::Die100, 100, "{0}/100"};
    case ButtonType::Pipes500Coins: return Requirement{StatType::Pipes500Coins, 500, "{0}/500"};
    case ButtonType::Open7EggsCoins: return Requirement{StatType::Open7EggsCoins, 7, "{0}/7"};
    case ButtonType::Open10EggsFeathers: return Requirement{StatType::Open10EggsFeathers, 10, "{0}/10"};
    case ButtonType::Pipes1000Feathers: return Requirement{StatType::Pipes1000Feathers, 1000, "{0}/1000"};
    case ButtonType::Die100Feathers: return Requirement{StatType::Die100Feathers, 100, "{0}/100"};
    case ButtonType::Open10EggsGuitar: return Requirement{StatType::Open10EggsGuitar, 10, "{0}/10"};
    case ButtonType::Pipes2000Guitar: return Requirement{StatType::Pipes2000Guitar, 2000, "{0}/2000"};
    default: return std::nullopt;
  }
}

// An empty name marks a step without a gem price; GemPrice and GetGemAmountStr both rely on that.
std::string_view UpgradeManager::GemItemName(Step step) {
  for (const GemStep& gem : kGemSteps)
    if (gem.step == step) return gem.name;
  return {};
}

UpgradeManager::Step UpgradeManager::CurrentStep() {
  PlayerProfile* profile = Profile();
  return profile ? Step{profile->_IdleUpgradeLevel, profile->_IdleUpgradePos} : Step{};
}

int UpgradeManager::GemPrice(Step step) {
  std::string_view name = GemItemName(step);
  const ApiManager* api = ApiManager::Instance();
  // 0 stands for no known price, and ApplyUnlockRule then leaves the number out of the label.
  if (name.empty() || !api) return 0;
  return api->GetConfigValueInt(kGemSection, std::string(name));
}

// No user record reads as no gems.
int UpgradeManager::GemBalance() {
  const ApiManager* api = ApiManager::Instance();
  return api && api->userData ? api->userData->currency.gems : 0;
}

int UpgradeManager::GetGemAmount() const { return GemPrice(CurrentStep()); }

std::string UpgradeManager::GetGemAmountStr() const {
  std::string_view name = GemItemName(CurrentStep());
  // The spend request names the price by its key, not by its amount: level 0, position 1 gives
  // economy_item.first_upgrade_bird.
  return name.empty() ? std::string() : std::string(kGemSection) + "." + std::string(name);
}

void UpgradeManager::OnEnable() { DrawScreen(); }

const UpgradeManager::UpgradeData* UpgradeManager::LevelData(int level) const {
  if (_upgrades.empty()) return nullptr;
  // A level past the end falls back to the last entry, so once all levels are done there is still
  // something to draw behind the coming-soon notice.
  return &_upgrades[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(_upgrades.size()) - 1))];
}

GameObject* UpgradeManager::LabelChild(int index) const {
  const UpgradeData* data = LevelData(CurrentStep().level);
  Button* button = ValidPosition(index) ? _Buttons[static_cast<size_t>(index)].Get() : nullptr;
  if (!data || !button) return nullptr;
  // The current level's childType is used directly as the number of the button's child. A button
  // with too few children gives null, which callers take as nothing to label.
  const auto child = static_cast<size_t>(data->childType[static_cast<size_t>(index)]);
  const auto& children = button->GetGameObject().Children();
  return child < children.size() ? children[child].get() : nullptr;
}

// A redraw replaces the state of every button, so a button lock still
// waiting to give back the old states must not undo it.
void UpgradeManager::DrawScreen() {
  ++drawCount_;
  const Step step = CurrentStep();
  // Comes first because it makes the buttons active and interactable again; the calls after it
  // take that away where the step requires it.
  ResetPositions(step.pos);
  DimUnreachable(step.pos);
  Pulse(step.pos);
  if (const UpgradeData* data = LevelData(step.level))
    for (int i = 0; i < kPositions; ++i) DrawPosition(i, *data);
  // Levels count from 0, so reaching kLevelCount means the last one is finished. Done after the
  // positions are drawn, so that no unlock rule can switch a button back on.
  if (step.level >= kLevelCount) ShowComingSoon();
}

void UpgradeManager::ResetPositions(int pos) {
  for (size_t i = 0; i < kPositions; ++i) {
    if (Button* button = _Buttons[i].Get()) {
      button->GetGameObject().SetActive(true);
      button->GetTransform().SetLocalScale({1, 1, 1});
      button->interactable = true;
      // Each redraw binds the clicks again; without this a single tap would run DoUpgrade once for
      // every earlier draw.
      button->onClick.RemoveAllListeners();
    }
    if (GameObject* check = _Checks[i].Get()) check->SetActive(false);
    if (GameObject* previous = _Previous[i].Get()) previous->SetActive(false);
    SetSectionAlpha(_Sections[i].Get(), 1, false);
  }
  // Positions before the current one are done: at position 2, buttons 0 and 1 give way to their
  // check marks.
  for (int i = 0; i < std::min(pos, kPositions); ++i) {
    if (Button* button = _Buttons[static_cast<size_t>(i)].Get()) button->GetGameObject().SetActive(false);
    if (GameObject* check = _Checks[static_cast<size_t>(i)].Get()) check->SetActive(true);
  }
}

void UpgradeManager::DimUnreachable(int pos) {
  // Dimming starts just after the current position: at position 0 it begins with 1. The lower
  // bound keeps position 0 usable even for a negative value.
  for (int i = std::max(pos + 1, 1); i < kPositions; ++i) {
    SetSectionAlpha(_Sections[static_cast<size_t>(i)].Get(), kDimmedAlpha, true);
    if (Button* button = _Buttons[static_cast<size_t>(i)].Get()) button->interactable = false;
  }
}

void UpgradeManager::Pulse(int pos) {
  // The pulse loops without end, so the old one has to be killed, or it would go on scaling the
  // button of a finished step.
  currentTween.Kill();
  Button* button = ValidPosition(pos) ? _Buttons[static_cast<size_t>(pos)].Get() : nullptr;
  if (!button) return;
  currentTween = Tweens::Scale(button->GetTransform(), kPulseScale, kPulseSeconds)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetEase(Ease::InOutSine);
}

void UpgradeManager::DrawPosition(int index, const UpgradeData& data) {
  const auto i = static_cast<size_t>(index);
  const ButtonChildType childType = data.childType[i];
  if (Button* button = _Buttons[i].Get()) {
    // childType has two uses: here it picks the button's sprite, and in DrawLabelChild it picks
    // the child to show.
    const auto sprite = static_cast<size_t>(childType);
    if (auto* image = button->GetGameObject().GetComponent<Image>(); image && sprite < _ButtonSprs.size())
      image->SetSprite(_ButtonSprs[sprite]);
    DrawLabelChild(*button, childType);
  }
  if (Image* icon = _BirdIcons[i].Get()) icon->SetSprite(data.icon[i]);
  WriteAmount(index, data);
  Button* button = _Buttons[i].Get();
  // ResetPositions has hidden the buttons of finished steps. They keep their icon and amount but
  // get no unlock rule and no click.
  if (!button || !button->GetGameObject().ActiveSelf()) return;
  ApplyUnlockRule(index, data.buttonType[i]);
  BindClick(index, data.buttonType[i]);
}

void UpgradeManager::DrawLabelChild(Button& button, ButtonChildType childType) {
  const auto& children = button.GetGameObject().Children();
  for (const auto& child : children) child->SetActive(false);
  // Relies on DimUnreachable having run: a button still interactable shows its own label child,
  // while one ahead of the current step shows child 0 with the hint.
  if (button.interactable) {
    const auto shown = static_cast<size_t>(childType);
    if (shown < children.size()) children[shown]->SetActive(true);
  } else if (!children.empty()) {
    children[0]->SetActive(true);
    if (Text* label = children[0]->GetComponentInChildren<Text>(true)) label->SetText("UNLOCK PREVIOUS");
  }
}

void UpgradeManager::WriteAmount(int index, const UpgradeData& data) {
  Text* text = _AmountText[static_cast<size_t>(index)].Get();
  if (!text) return;
  const float amount = data.upgradeAmount[static_cast<size_t>(index)];
  // Amounts follow the player's number format, so a fraction may show a decimal comma.
  const NumberFormatInfo& culture = CultureInfo::Current().numberFormat;
  switch (data.rewardType[static_cast<size_t>(index)]) {
    case RewardType::idle: text->SetText(FormatText("{0}<size=135%> <sprite=0></size>\nMIN", {amount}, culture)); break;
    case RewardType::coins: text->SetText(FormatText("+{0}% <size=135%><sprite=4></size>\nINSIDE EGG", {amount}, culture)); break;
    case RewardType::feathers: text->SetText(FormatText("+{0}% <sprite=0>\nINSIDE EGG", {amount}, culture)); break;
  }
}

// The price shown is the button's own step's: a dimmed gem button ahead of
// the current step names what it will cost once it is reached.
void UpgradeManager::ApplyUnlockRule(int index, ButtonType type) {
  PlayerProfile* profile = Profile();
  switch (type) {
    case ButtonType::Freebie: SetButtonUnlocked(type, index, "FREEBIE"); return;
    // These two have no progress to show, so their label stays as it was laid out.
    case ButtonType::Ad:
    case ButtonType::Share: return;
    case ButtonType::Gem: {
      const int price = GemPrice({CurrentStep().level, index});
      const std::string label =
          FormatText("<sprite=1> {0} GEMS", {price <= 0 ? std::string() : std::to_string(price)});
      // The price serves as both texts, so a gem button reads the same whether or not the balance
      // covers it; only the lock and the interactable flag differ.
      UpdateUpgradeButton(type, index, price, GemBalance(), label, label);
      return;
    }
    case ButtonType::Task:
      // The unmet text matches what CheckFollowTask does on a press: the earn tab if it is
      // unlocked, otherwise a round.
      if (CheckSocialTasks())
        SetButtonUnlocked(type, index, kUnlockText);
      else
        SetButtonProgress(type, index, profile && profile->_EarnUnlocked ? "FINISH\nTASKS" : "PLAY\nROUND");
      return;
    case ButtonType::DiePipe49:
      if (StatValue(StatType::DiePipe49) >= 1)
        SetButtonUnlocked(type, index, kUnlockText);
      else
        SetButtonProgress(type, index, "DIE ON\nPIPE 49");
      return;
    case ButtonType::RankSilver:
      if (RankReached()) {
        SetButtonUnlocked(type, index, kUnlockText);
      } else {
        SetButtonLocked(type, index);
        SetButtonProgress(type, index, "GET RANK\nSILVER");
      }
      return;
    default: break;
  }
  // The counted types share this path: Egg at 3 shows the lock and 3/5, and at 5 it shows UNLOCK.
  if (std::optional<Requirement> requirement = RequirementOf(type)) {
    const int value = StatValue(requirement->stat);
    UpdateUpgradeButton(type, index, requirement->required, value, kUnlockText,
                        FormatText(requirement->progressFormat, {value}));
    return;
  }
  Log::Warning("Unhandled ButtonType: " + NameOf(type));
}

void UpgradeManager::BindClick(int index, ButtonType type) {
  // Not checked for null, because DrawPosition returns before this call when the button is
  // missing.
  Button* button = _Buttons[static_cast<size_t>(index)].Get();
  Handle<UpgradeManager> self(this);
  // Added ahead of the upgrade listener, so the lock can note the button states before an upgrade
  // redraws them.
  if (lockButtonsOnClick)
    button->onClick.AddListener([self] {
      if (self) self->DisableButtonsFor1Second();
    });
  button->onClick.AddListener([self, index, type] {
    if (self) self->DoUpgrade(index, type);
  });
}

void UpgradeManager::ShowComingSoon() {
  for (size_t i = 0; i < kPositions; ++i) {
    SetSectionAlpha(_Sections[i].Get(), kDimmedAlpha, true);
    if (Button* button = _Buttons[i].Get()) button->interactable = false;
  }
  if (GameObject* soon = _ComingSoon.Get()) soon->SetActive(true);
}

void UpgradeManager::UpdateUpgradeButton(ButtonType buttonType, int index, int requiredValue, int currentValue,
                                         const std::string& unlockText, const std::string& progressText) {
  // Reaching the number exactly is enough: a price of 50 is covered by a balance of 50.
  if (currentValue >= requiredValue) {
    SetButtonUnlocked(buttonType, index, unlockText);
    return;
  }
  SetButtonLocked(buttonType, index);
  SetButtonProgress(buttonType, index, progressText);
}

void UpgradeManager::SetButtonUnlocked(ButtonType buttonType, int index, const std::string& unlockText) {
  GameObject* label = LabelChild(index);
  if (!label) return;
  Text* text = label->GetComponentInChildren<Text>(true);
  if (text) text->SetText(unlockText);
  if (Image* lock = LockIcon(*label)) lock->GetGameObject().SetActive(false);
  // The other types only need their text moved back to the left; their interactable flag is left
  // as drawn.
  if (buttonType != ButtonType::Gem) {
    if (text) SetTextInsets(*text, kUnlockedLeftInset, kRightInset);
    return;
  }
  RectTransform* section = _Sections[static_cast<size_t>(index)].Get();
  CanvasGroup* group = section ? section->GetGameObject().GetComponent<CanvasGroup>() : nullptr;
  // Undoes the switch-off that SetButtonLocked applies to gem buttons, but not in a dimmed
  // section, which the alpha test recognises. A step ahead of the current one thus stays off even
  // when the gems would cover it.
  if (!group || group->alpha > 0.9f)
    if (Button* button = _Buttons[static_cast<size_t>(index)].Get()) button->interactable = true;
}

void UpgradeManager::SetButtonLocked(ButtonType buttonType, int index) {
  GameObject* label = LabelChild(index);
  if (!label) return;
  if (Image* lock = LockIcon(*label)) lock->GetGameObject().SetActive(true);
  // Only gem buttons are switched off when locked. The others stay pressable, because their press
  // takes the player towards the missing condition.
  if (buttonType == ButtonType::Gem) {
    if (Button* button = _Buttons[static_cast<size_t>(index)].Get()) button->interactable = false;
    return;
  }
  if (Text* text = label->GetComponentInChildren<Text>(true)) SetTextInsets(*text, kLockedLeftInset, kRightInset);
}

// Changes the text alone; a caller that also wants the lock icon and the wider inset calls
// SetButtonLocked first.
void UpgradeManager::SetButtonProgress(ButtonType /*buttonType*/, int index, const std::string& progressText) {
  if (GameObject* label = LabelChild(index))
    if (Text* text = label->GetComponentInChildren<Text>(true)) text->SetText(progressText);
}

void UpgradeManager::DoUpgrade(int index, ButtonType buttonType) {
  // The conditions are checked again at the press and not taken from the drawn label, as the
  // values may have changed since the last draw.
  switch (buttonType) {
    case ButtonType::Freebie: DoActualUpgrade(index); return;
    case ButtonType::Gem: SpendGemsAsync(index).Forget(); return;
    case ButtonType::Task: CheckFollowTask(index); return;
    case ButtonType::Share: ShareForUpgrade(index); return;
    case ButtonType::RankSilver:
      if (RankReached())
        DoActualUpgrade(index);
      else
        HideScreen();
      return;
    default: break;
  }
  if (std::optional<Requirement> requirement = RequirementOf(buttonType)) RequireStatistic(index, *requirement);
}

void UpgradeManager::RequireStatistic(int index, const Requirement& requirement) {
  if (StatValue(requirement.stat) >= requirement.required) {
    DoActualUpgrade(index);
    return;
  }
  // An unmet count closes the screen and tries to start a round: at 12 of 20 deaths, for instance,
  // the press leads back to play.
  HideScreen();
  if (HomePage* home = HomePage::Instance()) home->TryPlay();
}

bool UpgradeManager::CheckSocialTasks() const {
  const PlayerProfile* p = Profile();
  // All five flags are needed, and without a profile the tasks count as not done.
  return p && p->_FollowTG && p->_FollowX && p->_FollowYT && p->_FollowTG2 && p->_WalletConnected;
}

void UpgradeManager::CheckFollowTask(int index) {
  if (CheckSocialTasks()) {
    DoActualUpgrade(index);
    return;
  }
  HideScreen();
  const PlayerProfile* profile = Profile();
  // The earn tab is opened only once it is unlocked; before that the player is sent to a round.
  if (profile && profile->_EarnUnlocked) {
    if (UniNavigation* tabs = UniNavigation::Instance()) tabs->OnButtonSelected(UniNavigation::kEarnTab);
  } else if (HomePage* home = HomePage::Instance()) {
    home->TryPlay();
  }
}

// The reward belongs to the step the share was started on: a second tap
// before the first callback must not pay the next step as well.
void UpgradeManager::ShareForUpgrade(int index) {
  Handle<UpgradeManager> self(this);
  const Step step = CurrentStep();
  MetaServices::Share([self, index, step] {
    if (self && CurrentStep() == step) self->DoActualUpgrade(index);
  });
}

// One spend at a time: a tap while the backend answers would spend the
// price twice for one step.
Task<void> UpgradeManager::SpendGemsAsync(int index) {
  if (spendingGems_) co_return;
  Handle<UpgradeManager> self(this);
  const Step step = CurrentStep();
  // Set before the wait and cleared on every path that resumes with the screen still alive,
  // including the exception path; left set, it would make each later gem press return at the first
  // check.
  spendingGems_ = true;
  bool spent = false;
  try {
    spent = co_await MetaServices::SpendGems(GetGemAmountStr());
  } catch (...) {
    if (self) self->spendingGems_ = false;
    throw;
  }
  // The component may have been destroyed during the wait, so no member may be touched before this
  // check.
  if (!self) co_return;
  spendingGems_ = false;
  if (!spent) {
    Log::Error("Failed to spend gems.");
    co_return;
  }
  // Another upgrade may have been granted during the wait; going on would advance a step that
  // these gems were not spent on.
  if (CurrentStep() != step) {
    Log::Warning("Gems spent for a step that has already moved on; no upgrade.");
    co_return;
  }
  DoActualUpgrade(index);
}

void UpgradeManager::DoActualUpgrade(int index) {
  PlayerProfile* profile = Profile();
  const Step step = CurrentStep();
  // Everything is checked before the first change, so a refused call leaves the profile, the log
  // and the save untouched.
  if (!profile || !ValidPosition(index) || step.level < 0 || step.level >= kLevelCount || !ValidPosition(step.pos) ||
      step.level >= static_cast<int>(_upgrades.size()))
    return;
  // Numbers the steps in one run from 0: level 2, position 1 gives 2 * kPositions + 1. Logged
  // before the position moves, so it names the step just completed.
  MetaServices::LogEvent(kUpgradeEvent, "index", static_cast<long long>(step.pos + kPositions * step.level));
  // Indexed directly and not through LevelData, whose clamping could pay out another level's
  // reward; the check above has ruled out levels past the list.
  const UpgradeData& data = _upgrades[static_cast<size_t>(step.level)];
  SetReward(*profile, data.rewardType[static_cast<size_t>(index)], data.upgradeAmount[static_cast<size_t>(index)]);
  profile->_IdleUpgradePos += 1;
  // After the last position the count rolls over to position 0 of the next level, and the finished
  // level is added to the statistic.
  if (profile->_IdleUpgradePos > kPositions - 1) {
    if (profile->_GameTracker) profile->_GameTracker->IncrementStat(StatType::UpgradedIdleBird);
    profile->_IdleUpgradePos = 0;
    profile->_IdleUpgradeLevel += 1;
  }
  if (HomePage* home = HomePage::Instance()) home->UpdateFeathersPerMinute();
  // Listeners run after the profile has moved on, so CurrentStep already gives them the next step.
  OnUpgradeAcquired.Raise(index);
  if (auto* audio = GetGameObject().GetComponent<AudioSource>()) audio->Play();
  MetaServices::SendMetadata();
  // Sending and saving follow the profile changes so that they cover the new step, and the redraw
  // comes last to show it.
  App::SaveAllData();
  DrawScreen();
}

void UpgradeManager::HideScreen() { GetGameObject().SetActive(false); }

void UpgradeManager::DisableButtonsFor1Second() {
  // Remembers each button's own state, so that a dimmed or locked button is not switched on when
  // the wait ends.
  std::array<bool, kPositions> enabled{};
  for (size_t i = 0; i < kPositions; ++i)
    if (Button* button = _Buttons[i].Get()) {
      enabled[i] = button->interactable;
      button->interactable = false;
    }
  Handle<UpgradeManager> self(this);
  const unsigned drawn = drawCount_;
  Tweens::DelayedCall(kButtonLockSeconds, [self, enabled, drawn] {
    // A different count means that the screen was redrawn during the wait, and the remembered
    // states belong to the old drawing.
    if (!self || self->drawCount_ != drawn) return;
    for (size_t i = 0; i < kPositions; ++i)
      if (Button* button = self->_Buttons[i].Get()) button->interactable = enabled[i];
  }).SetLink(*this);
}

}  // namespace tuvari
