/*
 * Pays and presents a rank promotion. Each enable works out the grant, credits and saves it, and
 * only then starts the counter and the badge scroll, so the animations never decide what is paid.
 * The continue controls stay hidden until the count ends, and again from a press of the share
 * button until the share reports back. `totalFeathers` carries the grant over to OnShared, whose
 * second count starts from it.
 */
#include "meta/screen_rank_up.h"

#include <algorithm>
#include <charconv>

#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"
#include "engine/platform/text_format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "meta/configurable_root.h"
#include "meta/meta_services.h"
#include "meta/panel.h"
#include "meta/rank_system.h"
#include "meta/scene_changes.h"
#include "meta/top_currency.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/counters.h"
#include "player/game_constants.h"
#include "player/player_profile.h"

namespace tuvari {

// With the multipliers at 10000 and 1000, a promotion that gains two tiers gives 20000, and one
// within a tier to a rank whose name ends in 2 gives 1000 x (5 - 2) = 3000. A lower digit pays
// more.
ScreenRankUp::Reward ScreenRankUp::ComputeReward(Enums::Rank lastRank, Enums::Rank rank, float bonusPercent) {
  using Classic = GameConstants::ClassicMode;
  Reward reward;
  const int oldTier = RankSystem::GetRankTier(lastRank);
  const int newTier = RankSystem::GetRankTier(rank);
  if (newTier > oldTier) {
    reward.totalFeathers = Classic::tierChangeRewardMultiplier * (newTier - oldTier);
    reward.totalPoints = reward.totalFeathers;
    Log::Info(FormatText("Tier upgrade! Total Feathers: {0}, Total Points: {1}", {reward.totalFeathers, reward.totalPoints}));
  } else {
    // A rank name without a closing number gives -1 here, which leaves the reward at zero.
    const int digit = ExtractEndingInteger(std::string(NameOf(rank)));
    if (digit >= 1) {
      reward.totalFeathers = Classic::rankChangeRewardMuiltiplier * (5 - digit);
      reward.totalPoints = reward.totalFeathers;
    }
    Log::Info("No tier upgrade, Rank upgrade.");
  }
  // The bonus goes on after `totalPoints` was copied, so the points keep the amount without it.
  reward.totalFeathers = Counters::AddPercent(reward.totalFeathers, bonusPercent);
  return reward;
}

// Walks back over the closing digits and parses just those: "AB12" gives 12. A minus sign is not a
// digit, so "A-3" gives 3.
int ScreenRankUp::ExtractEndingInteger(const std::string& text) {
  if (text.empty()) return -1;
  size_t start = text.size();
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  if (start == text.size()) return -1;
  int value = 0;
  auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
  // A run of digits too long for an int ends here, as from_chars reports it out of range.
  if (error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

// Finds how far the content must move to centre the badge, as a share of the scrollable width.
// With offset 15, childX 900, contentX 0, a badge 100 wide, a viewport of 400 and content of 2400:
// (15 + 900 + 50 - 200) / 2000 = 0.3825. The result is not clamped to 0..1.
float ScreenRankUp::ScrollTarget(float offset, float childX, float contentX, float childWidth, float viewportWidth,
                                 float contentWidth) {
  const float scrollable = contentWidth - viewportWidth;
  // Written as a negation so that a NaN width also ends here; `scrollable <= 0` would let it
  // through.
  if (!(scrollable > 0)) return 0;
  return (offset + (childX - contentX + childWidth * 0.5f - viewportWidth * 0.5f)) / scrollable;
}

std::string ScreenRankUp::CounterText(float value) {
  return "<size=125%><sprite=0></size> " + NumberText::Format(value, "N0");
}

void ScreenRankUp::Awake() {
  if (Text* label = _ShareText.Get())
    label->SetText("<sprite=6> SHARE <voffset=0.1em><size=70%><sprite=7></size></voffset> +" +
                   std::to_string(App::OfflineBonus));
  SetPanel(_ShareBtn, false);
  if (_ShareBtn)
    if (auto* button = _ShareBtn->GetComponent<Button>()) button->onClick.AddListener([this] { OnShareClicked(); }, this);
}

void ScreenRankUp::OnEnable() { ShowReward(); }

void ScreenRankUp::ShowContinue(bool show) {
  SetPanel(_PointsContinue, show);
  SetPanel(_PointsOpenBtn, show);
}

void ScreenRankUp::WriteCounter(float value) {
  if (Text* counter = _FeathersText.Get()) counter->SetText(CounterText(value));
}

// The grant is saved as soon as it is credited: the promotion was saved
// before the screen opened, and a quit now must not keep one without the other.
void ScreenRankUp::ShowReward() {
  ShowContinue(false);
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return;
  const Enums::Rank rank = profile->_CurrentRank;
  PlayerRankData family;
  if (ConfigurableRoot::CurrentPlayerRankConfig().GetPlayerRankData(rank, family))
    if (Image* feather = _BigFeather.Get()) feather->SetSprite(family.featureSprite);
  if (Text* caption = _RankText.Get())
    caption->SetText(RankSystem::GetFormattedRankTier(rank) + " " + RankSystem::GetFormattedRankDigit(rank) + " RANK");

  totalFeathers = 0;
  const Reward reward =
      ComputeReward(GameConstants::ClassicMode::lastCurrentRank, rank, profile->_CurrentFeathersBonus);
  totalFeathers = reward.totalFeathers;
  totalPoints = reward.totalPoints;
  profile->_Feathers += static_cast<float>(totalFeathers);
  MetaServices::UpdateCoins();
  App::SaveAllData();

  // The callbacks hold a bare `this`, so the link to this component must stay. The count is
  // display only: the balance already has the full amount.
  Tweens::Float(0, static_cast<float>(totalFeathers), kCountSeconds, [this](float v) { WriteCounter(v); })
      .SetLink(*this)
      .OnComplete([this] { ShowContinue(true); });

  if (Image* feather = _BigFeather.Get()) feather->GetGameObject().SetActive(false);
  // AnimateScrollToObject starts from the strip's present position, so this rewind makes each
  // showing sweep from the beginning.
  if (ScrollRect* strip = scrollRect.Get()) strip->SetHorizontalNormalizedPosition(0);
  SetPanel(Scroller, true);
  ScrollToObjectAndScale(static_cast<int>(rank));
}

// Child 0 is never a target, and an index past the last child is ignored; the strip then stays
// where it is. Farther badges take longer: with the default durations, index 5 takes 0.1 + 0.1 x 5
// = 0.6 s.
void ScreenRankUp::ScrollToObjectAndScale(int index) {
  RectTransform* strip = content.Get();
  if (!strip || index < 1 || index >= static_cast<int>(strip->GetGameObject().Children().size())) return;
  GameObject& badge = *strip->GetGameObject().Children()[static_cast<size_t>(index)];
  scrollDuration = baseScrollDuration + scrollDurationMultiplier * static_cast<float>(index);
  StartCoroutine(AnimateScrollToObject(index, Handle<RectTransform>(badge.GetOrAddComponent<RectTransform>())));
}

Routine ScreenRankUp::AnimateScrollToObject(int /*targetIndex*/, Handle<RectTransform> targetObject) {
  ScrollRect* strip = scrollRect.Get();
  RectTransform* holder = content.Get();
  if (!strip || !holder || !targetObject) co_return;
  RectTransform& viewport = strip->GetViewRect();
  const float target = ScrollTarget(offset, targetObject->GetAnchoredPosition().x, holder->GetAnchoredPosition().x,
                                    targetObject->GetSize().x, viewport.GetSize().x, holder->GetSize().x);
  const float start = strip->GetHorizontalNormalizedPosition();
  float elapsed = 0;
  // Moves linearly: from 0 to 0.4 over 0.6 s, the strip is at 0.2 after 0.3 s. The division is
  // reached only with a positive duration, because the loop is skipped otherwise.
  while (elapsed < scrollDuration) {
    elapsed += Time::DeltaTime();
    const float t = std::clamp(elapsed / scrollDuration, 0.0f, 1.0f);
    strip->SetHorizontalNormalizedPosition(start + t * (target - start));
    co_await NextFrame{};
  }
  // Lands exactly on the target, and is the whole move when the duration is zero or less.
  strip->SetHorizontalNormalizedPosition(target);
}

void ScreenRankUp::OnShareClicked() {
  SetPanel(_ShareBtn, false);
  ShowContinue(false);
  // The reply may come after the screen is gone, so the callback checks a handle instead of
  // holding `this`.
  Handle<ScreenRankUp> self(this);
  MetaServices::Share([self] {
    if (self) self->OnShared();
  });
}

// The share bonus is saved with the balance it raised, like the promotion's grant.
void ScreenRankUp::OnShared() {
  MetaServices::LogEvent(kShareEvent);
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (profile) profile->_DoneDailyLeaderboardShare = true;
  if (Text* counter = _FeathersText.Get())
    if (GameObject* container = counter->GetGameObject().GetParent()) container->SetActive(true);
  const float from = static_cast<float>(totalFeathers);
  // Starts at the grant already on the counter. The balance is raised below without waiting for
  // this count.
  Tweens::Float(from, from + static_cast<float>(App::OfflineBonus), kShareCountSeconds, [this](float v) { WriteCounter(v); })
      .SetLink(*this);
  if (profile) profile->_Feathers += static_cast<float>(App::OfflineBonus);
  MetaServices::UpdateCoins();
  App::SaveAllData();
  ShowContinue(true);
}

// Over the home screen (the round was left before the screen came) there is
// no scene to leave: the screen closes on wherever the player went. The
// currency bar was up before this showing paid, so it reads the balance again.
void ScreenRankUp::Done() {
  Handle<GameObject> panel(&GetGameObject());
  if (SceneChanges::ActiveBuildIndex() == SceneChanges::kHomeBuildIndex) {
    SetPanel(panel, false);
    if (TopCurrency* bar = TopCurrency::Instance()) bar->Refresh();
    return;
  }
  // The panel is hidden only once the home scene has loaded, so it stays up during the change. The
  // callback holds a handle to the panel and nothing of this component.
  SceneChanges::Load(SceneChanges::kHomeScene, [panel] {
    SetPanel(panel, false);
    if (UIController* ui = UIController::inst.Get()) ui->ReturnToMainMenu();
  });
}

}  // namespace tuvari
