/*
 * Draws the login streak as a progress bar and four eggs, and lets a reached egg be claimed.
 * Refresh rebuilds the panel from two inputs, the day count from the game tracker and the claimed
 * flags in the profile's _Streaks, and attaches a claim listener for an egg that IsReady accepts.
 * Claim tests that rule again, sets the flag, opens the egg screen and runs Refresh once more,
 * which can make the next egg ready at once.
 */
#include "meta/login_streak.h"

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "meta/meta_services.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/game_tracker.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

constexpr int kDayThresholds[LoginStreak::kEggCount] = {3, 7, 14, 30};

template <class T>
bool HasIndex(const std::vector<T>& items, int index) {
  return index >= 0 && static_cast<size_t>(index) < items.size();
}

void Show(const std::vector<Handle<GameObject>>& objects, int index, bool show) {
  if (HasIndex(objects, index)) SetPanel(objects[static_cast<size_t>(index)], show);
}

// Ready: not yet claimed, reached, and the egg before it claimed (the first has none).
bool IsReady(const LoginStreak::StreakData& egg, int days) {
  // A threshold of 3 marks the first egg, so changing the first entry of kDayThresholds means
  // changing this test as well.
  return !egg.StreakAchieved && days >= egg.DayThreshold && (egg.DayThreshold == 3 || egg.PreviousStreakAchieved);
}

}  // namespace

int LoginStreak::Days() {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile || !profile->_GameTracker) return 0;
  return profile->_GameTracker->GetStatValue(StatType::LoginStreak);
}

std::array<LoginStreak::StreakData, LoginStreak::kEggCount> LoginStreak::BuildStreakData(
    const std::array<bool, kEggCount>& claimed) {
  std::array<StreakData, kEggCount> eggs;
  // With flags {true, false, false, false}, egg 1 gets PreviousStreakAchieved and egg 2 does not,
  // so a 14-day streak makes just the 7-day egg ready.
  for (int i = 0; i < kEggCount; ++i) {
    StreakData& egg = eggs[static_cast<size_t>(i)];
    egg.DayThreshold = kDayThresholds[i];
    egg.StreakAchieved = claimed[static_cast<size_t>(i)];
    egg.PreviousStreakAchieved = i > 0 && claimed[static_cast<size_t>(i - 1)];
    egg.ColorIndex = i;
    egg.DayText = "DAY " + std::to_string(kDayThresholds[i]);
  }
  return eggs;
}

float LoginStreak::MapStreakToSliderValue(int days) {
  const float d = static_cast<float>(days);
  // Each piece starts where the one before ends, so the bar has no jumps: 0.253 + 0.248 = 0.501,
  // and so on. The factors 0.25 and 0.0625 are 1/4 and 1/16, for pieces 4 and 16 days long. 5 days
  // give 0.253 + 0.248 * 2 * 0.25 = 0.377; 22 days give 0.749 + 0.251 * 8 * 0.0625 = 0.8745.
  if (days <= 3) return days <= 0 ? 0.0f : 0.253f * d / 3.0f;
  if (days <= 7) return 0.253f + 0.248f * (d - 3.0f) * 0.25f;
  if (days <= 14) return 0.501f + 0.248f * (d - 7.0f) / 7.0f;
  if (days <= 30) return 0.749f + 0.251f * (d - 14.0f) * 0.0625f;
  return 1.0f;
}

std::string LoginStreak::ClaimEvent(int index) {
  if (index < 0 || index >= kEggCount) return "";
  return "claimed_streak_d" + std::to_string(kDayThresholds[index]);
}

void LoginStreak::ShowPanel() {
  Engine* engine = Engine::Current();
  LoginStreak* panel = engine ? engine->FindObjectOfType<LoginStreak>(true) : nullptr;
  if (!panel) {
    Log::Warning("LoginStreak: no login-streak panel to show");
    return;
  }
  panel->GetGameObject().SetActive(true);
}

bool LoginStreak::SetUpIsValid() const {
  // More than four colours are needed because kNotReadyColor is index 4.
  return _ClaimButton && _Colors.size() > 4 && !_Eggs.empty() && !_EggsActive.empty() && !_EggDisable.empty();
}

void LoginStreak::Refresh() {
  if (!SetUpIsValid()) {
    Log::Warning("Required components or arrays are not set up correctly.");
    return;
  }
  // Cleared before UpdateStreakRewards adds a listener; otherwise repeated refreshes would pile up
  // claims on one press. The not-ready sprite is likewise set first, so that a ready egg can
  // replace it.
  _ClaimButton->onClick.RemoveAllListeners();
  SetImageSpriteSafely(kNotReadyColor);
  UpdateSlider();
  const int days = Days();
  UpdateEggSprites(days);
  UpdateStreakRewards(days);
}

void LoginStreak::UpdateSlider() {
  const float value = MapStreakToSliderValue(Days());
  if (Image* fill = _Fill.Get()) fill->SetFillAmount(value);
  if (Slider* slider = _SliderFill.Get()) slider->SetValue(value);
}

// A panel with fewer than four eggs reports each missing one and goes on.
void LoginStreak::UpdateEggSprites(int days) {
  // Equal lengths let the loop check an index against _Eggs alone and use it in both sprite lists.
  if (_Eggs.size() != _EggsActive.size() || _Eggs.size() != _EggDisable.size()) {
    Log::Warning("Egg arrays are not of the same length.");
    return;
  }
  for (int i = 0; i < kEggCount; ++i) {
    Image* egg = HasIndex(_Eggs, i) ? _Eggs[static_cast<size_t>(i)].Get() : nullptr;
    if (!egg) {
      Log::Warning(FormatText("Egg or sprite arrays have mismatched lengths or null elements at index {0}.", {i}));
      continue;
    }
    const size_t at = static_cast<size_t>(i);
    // Goes by days, not by claims: at 7 days the first two eggs are active even if unclaimed.
    egg->SetSprite(days < kDayThresholds[i] ? _EggDisable[at] : _EggsActive[at]);
  }
}

void LoginStreak::UpdateStreakRewards(int days) {
  const PlayerProfile* profile = App::m_PlayerProfile.get();
  // Without a profile Days() is 0 as well, so no egg is ready.
  const auto eggs = BuildStreakData(profile ? profile->_Streaks : std::array<bool, kEggCount>{});
  for (int i = 0; i < kEggCount; ++i) {
    const StreakData& egg = eggs[static_cast<size_t>(i)];
    if (IsReady(egg, days))
      SetStreakReady(i, egg.ColorIndex);
    else
      SetStreakCompleted(i, egg.DayText, egg.StreakAchieved);
  }
}

void LoginStreak::SetStreakReady(int index, int colorIndex) {
  if (!AreStreakComponentsValid(index)) return;
  if (Text* text = _DaysText[static_cast<size_t>(index)].Get()) text->SetText(kReadyText);
  SetPanel(_Arrow, true);
  Show(_Notifcation, index, true);
  Show(_EggGlows, index, true);
  SetImageSpriteSafely(colorIndex);
  if (Button* claim = _ClaimButton.Get()) claim->onClick.AddListener([this, index] { Claim(index); }, this);
}

// Takes every egg that is not ready, whether claimed or still waiting; streakAchieved tells the
// two apart and brings up the check mark.
void LoginStreak::SetStreakCompleted(int index, const std::string& dayText, bool streakAchieved) {
  if (!AreStreakComponentsValid(index)) return;
  if (Text* text = _DaysText[static_cast<size_t>(index)].Get()) text->SetText(dayText);
  SetPanel(_Arrow, false);
  Show(_Notifcation, index, false);
  Show(_EggGlows, index, false);
  if (streakAchieved) Show(_Check, index, true);
}

bool LoginStreak::AreStreakComponentsValid(int index) const {
  if (HasIndex(_DaysText, index) && HasIndex(_Notifcation, index) && HasIndex(_EggGlows, index) &&
      HasIndex(_Check, index))
    return true;
  Log::Warning(FormatText("Streak components are not properly set up or out of bounds for index {0}.", {index}));
  return false;
}

void LoginStreak::SetImageSpriteSafely(int colorIndex) {
  auto* image = GetGameObject().GetComponent<Image>();
  if (!image || !HasIndex(_Colors, colorIndex)) {
    Log::Warning("Image component or colors array not properly set up.");
    return;
  }
  image->SetSprite(_Colors[static_cast<size_t>(colorIndex)]);
}

// Only a ready egg is claimed, and not while the last claimed egg is still on
// the egg screen: a claim that paid nothing would use the egg up.
void LoginStreak::Claim(int index) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile || index < 0 || index >= kEggCount) return;
  // Tested again with current values, since the listener was attached at an earlier refresh.
  if (!IsReady(BuildStreakData(profile->_Streaks)[static_cast<size_t>(index)], Days())) return;
  UIController* ui = UIController::inst.Get();
  if (ui && IsPanelShown(ui->_StreakEarning)) return;
  // The flag is set before the calls below, so whatever they read from the profile sees the egg as
  // claimed.
  profile->_Streaks[static_cast<size_t>(index)] = true;
  MetaServices::LogEvent(ClaimEvent(index));
  MetaServices::SendMetadata();
  if (ui) ui->EggEarnings(EggRewardType::Streak);
  // Comes last, because it removes the listener this call came from.
  Refresh();
}

}  // namespace tuvari
