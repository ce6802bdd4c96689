// The earn page's daily gift and daily share: the claims, their countdown
// loops and the reset handlers.
#include <memory>
#include <utility>

#include "engine/platform/date_time.h"
#include "engine/platform/time_span.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/extension_methods.h"
#include "meta/earn_page.h"
#include "meta/meta_services.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "player/app.h"
#include "player/daily_timer.h"
#include "player/game_tracker.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

// Holds a claim's running flag for as long as the claim's frame lives, so a
// second click while one claim is in flight does nothing. The page may be
// gone by the time the frame ends.
class ClaimGuard {
 public:
  // Both claims use this guard, since the flag to raise comes in as a member pointer. The caller
  // must have found the flag false first: the destructor clears it without asking who raised it.
  ClaimGuard(EarnPage& page, bool EarnPage::*running) : page_(&page), running_(running) { page.*running_ = true; }
  ~ClaimGuard() {
    if (EarnPage* page = page_.Get()) page->*running_ = false;
  }
  // Not copyable, because the first copy to be destroyed would clear the flag while the claim is
  // still running.
  ClaimGuard(const ClaimGuard&) = delete;
  ClaimGuard& operator=(const ClaimGuard&) = delete;

 private:
  Handle<EarnPage> page_;
  bool EarnPage::*running_;
};

void EnableButton(const Handle<Button>& button, bool enabled) {
  if (Button* target = button.Get()) target->SetEnabled(enabled);
}

void WriteCountdown(const Handle<Text>& text, TimeSpan remaining) {
  // A remaining time of exactly zero counts as passed, like a negative one.
  if (Text* label = text.Get())
    label->SetText(remaining > TimeSpan::Zero() ? DailyTimer::FormatDurationAsHoursMinutes(remaining)
                                                : EarnPage::kPassedCountdown);
}

// An unset reset time becomes the fetched time plus one day; a stored one stays.
Task<void> StampWhenUnset(std::shared_ptr<PlayerProfile> profile, DateTime PlayerProfile::*stamp) {
  // MinValue marks an unset stamp. With none stored, a clock answer of Tuesday 10:00 gives
  // Wednesday 10:00; with one stored, the clock is not even fetched. The profile is taken as a
  // shared pointer by value, so it stays alive through the fetch.
  if ((*profile).*stamp != DateTime::MinValue()) co_return;
  Task<DateTime> fetch = MetaServices::FetchCurrentTimeNow();
  const DateTime now = co_await fetch;
  (*profile).*stamp = now + TimeSpan::FromDays(1);
}

// One countdown pass: the clock fetch (its answer unused), the time left into
// the text, then the reset check.
Task<void> CountdownPass(Handle<Text> text, TimeSpan (*remaining)(), void (*check)()) {
  Task<DateTime> fetch = MetaServices::FetchCurrentTimeNow();
  co_await fetch;
  // The label is looked up only after the fetch, so one destroyed in the meantime is skipped. The
  // check still runs then.
  WriteCountdown(text, remaining());
  check();
}

void ShowCollected(const Handle<GameObject>& timer, const Handle<GameObject>& currency, const Handle<GameObject>& arrow,
                   const Handle<GameObject>& check) {
  SetPanel(timer, true);
  SetPanel(currency, false);
  SetPanel(arrow, false);
  SetPanel(check, true);
}

}  // namespace

// Claims are coroutines: every awaited task is held in a named local first,
// and nothing but plain values lives across a suspension.
Task<void> EarnPage::GetDailyBonus() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile || profile->_CollectedDaily || dailyClaimRunning_) co_return;
  ClaimGuard guard(*this, &EarnPage::dailyClaimRunning_);
  Handle<EarnPage> self(this);
  // Shares ownership across the fetch below, in case App's profile is replaced meanwhile. The raw
  // pointer is used only before the first suspension.
  std::shared_ptr<PlayerProfile> keep = App::m_PlayerProfile;
  MetaServices::LogEvent("earn_daily_gift");
  EnableButton(_DailyBtn, false);
  // The pair feeds the count: a balance of 1000 gives 1000 and 1250. The credit itself is
  // immediate, and only the text on the currency bar lags behind.
  const std::pair<float, float> balances = CreditFeathers(kDailyReward);
  PlaySound();
  // Not awaited, so the reset time is fetched while the text counts. The row changes to its
  // collected look when the count ends, about 1.6 s after the click (0.6 s delay plus 1 s of
  // counting).
  FloatTweenAsync(balances.first, balances.second, kCountSeconds, kCountDelay, [self] {
    if (self) ShowCollected(self->_DailyTimer, self->_DailyCurrency, self->_DailyArrow, self->_DailyCheck);
  }).Forget();
  // Set before the first suspension, so a click during the fetch already finds the gift collected.
  profile->_CollectedDaily = true;
  PlayBurstInPlace(_DailyFeatherIcon);
  Task<void> stamp = StampWhenUnset(keep, &PlayerProfile::_NextReset);
  // The loop starts only after this, so its first pass does not run before the reset time is
  // stored.
  co_await stamp;
  if (!self) co_return;
  StartDailyLoop();
  App::SaveAllData();
  MetaServices::SendMetadata();
}

Task<void> EarnPage::GetDailyShareBonusAsync() {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  // _DoneDailyShare is set only after the share delay, so until then the running flag alone turns
  // a second click away.
  if (!profile || profile->_DoneDailyShare || shareClaimRunning_) co_return;
  ClaimGuard guard(*this, &EarnPage::shareClaimRunning_);
  Handle<EarnPage> self(this);
  std::shared_ptr<PlayerProfile> keep = App::m_PlayerProfile;
  MetaServices::LogEvent("earn_daily_share");
  if (GameTracker* tracker = profile->_GameTracker.get()) tracker->IncrementStat(StatType::DailyShareTask);
  EnableButton(_DailyShareBtn, false);
  MetaServices::Share();
  Task<void> wait = DelayedCallAsync(kShareDelay);
  co_await wait;
  if (!self) co_return;
  PlaySound();
  // From the first wait on, the profile is reached through the shared pointer, not the raw one
  // taken at the top.
  keep->_DoneDailyShare = true;
  const std::pair<float, float> balances = CreditFeathers(kDailyShareReward);
  PlayBurstInPlace(_DailyShareFeatherIcon);
  std::function<void()> showDone = [self] {
    if (self)
      ShowCollected(self->_DailyShareTimer, self->_DailyShareCurrency, self->_DailyShareArrow, self->_DailyShareCheck);
  };
  Task<void> count = FloatTweenAsync(balances.first, balances.second, kCountSeconds, kCountDelay, std::move(showDone));
  // Unlike the daily gift, this claim waits for the count. The callback runs before the count's
  // task completes, so the row already looks collected when the reset time is fetched.
  co_await count;
  if (!self) co_return;
  Task<void> stamp = StampWhenUnset(keep, &PlayerProfile::_NextShareReset);
  co_await stamp;
  if (!self) co_return;
  StartShareLoop();
  App::SaveAllData();
  MetaServices::SendMetadata();
}

// The second argument selects real time, so the wait goes on while the game clock is held.
Task<void> EarnPage::DelayedCallAsync(float delay) { return Tweens::Delay(delay, true); }

Task<void> EarnPage::FloatTweenAsync(float start, float end, float duration, float delay,
                                     std::function<void()> callback) {
  // Without a UI controller the handle stays empty: nothing is written, but the count still takes
  // its time and the callback still runs, so a waiting claim can finish.
  Handle<Text> text;
  if (UIController* ui = UIController::inst.Get()) text = ui->_FeatherText;
  std::function<void(float)> write = [text](float value) {
    if (Text* label = text.Get()) label->SetText(ExtensionMethods::FormatScore(value));
  };
  Task<void> count = Tweens::FloatAsync(start, end, duration, std::move(write), delay);
  co_await count;
  if (callback) callback();
}

void EarnPage::StartDailyLoop() {
  // Does nothing while a loop is running, so repeated calls cannot stack loops that each fetch the
  // clock.
  if (!IsActiveAndEnabled() || !dailyLoop_.IsDone()) return;
  dailyLoop_ = StartCoroutine(FetchServerTimeRoutine());
}

void EarnPage::StartShareLoop() {
  if (!IsActiveAndEnabled() || !shareLoop_.IsDone()) return;
  shareLoop_ = StartCoroutine(FetchServerTimeRoutineShare());
}

Routine EarnPage::FetchServerTimeRoutine() { return TimeLoop(&EarnPage::FetchAndProcessServerTime); }

Routine EarnPage::FetchServerTimeRoutineShare() { return TimeLoop(&EarnPage::FetchAndProcessServerTimeShare); }

// Has no exit of its own. The pass is started and not awaited, so a slow clock fetch does not
// shift the rhythm: passes start at about 0, 61 and 122 s of game time.
Routine EarnPage::TimeLoop(Task<void> (EarnPage::*pass)()) {
  while (true) {
    (this->*pass)().Forget();
    co_await NextFrame{};
    co_await WaitForSeconds{kTimeLoopSeconds};
  }
}

Task<void> EarnPage::FetchAndProcessServerTime() {
  // Hands over the text handle and plain function pointers but not the page, so a pass still in
  // flight does not touch the page after it is gone.
  return CountdownPass(_DailyTimerText, &DailyTimer::TimeRemainingUntilNextReset, &DailyTimer::CheckIfPassedResetTime);
}

Task<void> EarnPage::FetchAndProcessServerTimeShare() {
  return CountdownPass(_DailyShareTimerText, &DailyTimer::TimeRemainingUntilNextShareReset,
                       &DailyTimer::CheckIfPassedResetShareTime);
}

// A reset found while the page is hidden is shown at the next showing.
void EarnPage::DailyTimer_OnReset() {
  // Done even while the page is hidden; only the refresh of the rows depends on it being active.
  EnableButton(_DailyBtn, true);
  if (IsActiveAndEnabled()) SetUpShowing();
}

void EarnPage::DailyTimer_OnShareReset() {
  EnableButton(_DailyShareBtn, true);
  if (IsActiveAndEnabled()) SetUpShowing();
}

}  // namespace tuvari
