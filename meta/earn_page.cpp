/*
 * Runs the earn page: follow rows, daily rows, wallet row and the task list. Each showing rebuilds
 * the row states and click bindings from the profile. A first follow tap sets the row's flag,
 * locks the other buttons and hides the tab bar; after a delay the feathers are credited, counted
 * up and celebrated with a burst. Every such reward holds an entry in the pending list until its
 * burst ends or is cut short, and the tab bar comes back when that list is empty.
 */
#include "meta/earn_page.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_browser.h"
#include "engine/platform/text_format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_particle_burst.h"
#include "foundation/engine_extension_methods.h"
#include "meta/meta_services.h"
#include "meta/panel.h"
#include "meta/quest_map.h"
#include "meta/ui_controller.h"
#include "meta/uni_navigation.h"
#include "player/app.h"
#include "player/daily_timer.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

template <class T>
void SetAt(const std::vector<Handle<T>>& list, int i, bool show) {
  if (T* object = At(list, i)) object->SetActive(show);
}

// The profile flag of a follow row; null past the wallet row.
bool* FollowFlag(PlayerProfile& profile, int index) {
  switch (index) {
    case 0: return &profile._FollowX;
    case 1: return &profile._FollowTG;
    case 2: return &profile._FollowYT;
    case 3: return &profile._FollowTG2;
    case EarnPage::kWalletFollowRow: return &profile._WalletConnected;
    default: return nullptr;
  }
}

// The wallet row has a flag but no event here, so the null tells the caller to log nothing.
const char* FollowEvent(int index) {
  switch (index) {
    case 0: return "earn_follow_x";
    case 1: return "earn_follow_tg";
    case 2: return "earn_follow_yt";
    case 3: return "earn_follow_tg2";
    default: return nullptr;
  }
}

}  // namespace

// Checks the assigned objects before using them. Each failed check returns early, which leaves the
// button list empty and the page without the daily reset handlers.
void EarnPage::Awake() {
  if (!_tut || !_earn) {
    Log::Error("The tutorial or earn object is not assigned.");
    return;
  }
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) {
    Log::Error("Player profile is not available.");
    return;
  }
  if (_FollowBtns.size() < static_cast<size_t>(kFollowRows)) {
    Log::Error("Follow buttons are not correctly assigned or the array size is incorrect.");
    return;
  }
  // The range up to kFollowRows is valid only because the size was checked just above.
  const bool followMissing = std::any_of(_FollowBtns.begin(), _FollowBtns.begin() + kFollowRows,
                                         [](const Handle<Button>& b) { return !b; });
  if (followMissing || !_WalletBtn || !_DailyBtn || !_DailyShareBtn || !_LoginStreak) {
    Log::Error("One or more buttons are not assigned.");
    return;
  }
  // Opening the quest map selects this tab underneath it: that is not a visit yet.
  if (QuestMapCovers())
    tutorialPending_ = true;
  else
    ShowTutorialOrBody(*profile);
  // Gathers the buttons that are locked and unlocked together around a reward.
  for (int i = 0; i < kFollowRows; ++i) buttons.push_back(_FollowBtns[static_cast<size_t>(i)]);
  for (const Handle<Button>& button : {_WalletBtn, _DailyBtn, _DailyShareBtn, _LoginStreak}) buttons.push_back(button);
  DailyTimer::OnReset.Add(this, &EarnPage::DailyTimer_OnReset);
  DailyTimer::OnShareReset.Add(this, &EarnPage::DailyTimer_OnShareReset);
}

// The first visit shows the tutorial without the tab bar; it is marked seen at
// once and saved with the next save.
void EarnPage::ShowTutorialOrBody(PlayerProfile& profile) {
  if (profile._EarnTut) {
    SetPanel(_tut, false);
    SetPanel(_earn, true);
    return;
  }
  SetPanel(_earn, false);
  SetPanel(_tut, true);
  SetTabBar(false);
  profile._EarnTut = true;
}

void EarnPage::OnEnable() {
  // Makes up for a first visit put off in Awake, at the first enabling without the quest map on
  // top. The flag is cleared first, so this happens once.
  if (tutorialPending_ && !QuestMapCovers()) {
    tutorialPending_ = false;
    if (PlayerProfile* profile = App::m_PlayerProfile.get()) ShowTutorialOrBody(*profile);
  }
  SetUpShowing();
}

bool EarnPage::QuestMapCovers() { return IsPanelShown(QuestMap::MapParent()); }

// Keeps a bad list from stopping the showing: the error is logged here and the follow and daily
// rows are still set up.
void EarnPage::BuildTaskListLogged() {
  try {
    LoadNewsItemsFromJson();
  } catch (const std::exception& error) {
    Log::Error(std::string("Failed to load news items from JSON: ") + error.what());
  }
}

// Each showing: the task list (until built), the follow rows, the two daily
// rows, the wallet row and, for what was collected, the countdown loops.
void EarnPage::SetUpShowing() {
  if (!loaded) BuildTaskListLogged();
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) {
    Log::Error("Player profile is not available.");
    return;
  }
  // A group with unassigned parts ends the setup here, so the rows after it are not bound and no
  // countdown loop is started.
  if (!SetUpFollowRows(*profile)) return;
  if (!SetUpDailyRow(profile->_CollectedDaily, _DailyTimer, _DailyCurrency, _DailyArrow, _DailyCheck,
                     "Daily UI components are not assigned correctly."))
    return;
  Handle<EarnPage> self(this);
  BindClick(_DailyBtn, [self] {
    if (self) self->GetDailyBonus().Forget();
  });
  if (!SetUpDailyRow(profile->_DoneDailyShare, _DailyShareTimer, _DailyShareCurrency, _DailyShareArrow,
                     _DailyShareCheck, "Daily share UI components are not assigned correctly."))
    return;
  BindClick(_DailyShareBtn, [self] {
    if (self) self->GetDailyShareBonusAsync().Forget();
  });
  if (profile->_WalletConnected)
    WalletConnected();
  else
    BindClick(_WalletBtn, [self] {
      if (self) self->OpenAirdrop();
    });
  if (profile->_CollectedDaily) StartDailyLoop();
  if (profile->_DoneDailyShare) StartShareLoop();
}

// The button's enabled state carries the result: it is set from the profile flag, and the check,
// the arrow and the click binding are then read from it. A done row ends up disabled, with its
// check shown, its arrow hidden and no new click bound.
bool EarnPage::SetUpFollowRows(const PlayerProfile& profile) {
  if (_FollowBtns.size() < static_cast<size_t>(kFollowRows) || _Check.size() < static_cast<size_t>(kFollowRows) ||
      _Arrow.size() < static_cast<size_t>(kFollowRows)) {
    Log::Error("Follow buttons, Check or Arrow arrays are not correctly assigned or their size is incorrect.");
    return false;
  }
  const bool done[kFollowRows] = {profile._FollowX, profile._FollowTG, profile._FollowYT, profile._FollowTG2};
  for (int i = 0; i < kFollowRows; ++i) {
    Button* button = At(_FollowBtns, i);
    if (!button) continue;
    button->SetEnabled(!done[i]);
    SetAt(_Check, i, !button->IsEnabled());
    SetAt(_Arrow, i, button->IsEnabled());
  }
  for (const Handle<GameObject>& loading : _Loading) {
    if (loading)
      loading->SetActive(false);
    else
      Log::Error("One of the loading objects is not assigned.");
  }
  Handle<EarnPage> self(this);
  for (int i = 0; i < static_cast<int>(_FollowBtns.size()); ++i) {
    Button* button = At(_FollowBtns, i);
    if (!button) {
      Log::Error(FormatText("Follow button at index {0} is not assigned.", {i}));
    } else if (button->IsEnabled()) {
      BindClick(_FollowBtns[static_cast<size_t>(i)], [self, i] {
        if (self) self->Follow(i);
      });
    } else {
      MarkRowDone(button->GetGameObject());
    }
  }
  return true;
}

// Each state follows from the one before: done shows the timer, hides the currency, hides the
// arrow and shows the check; not done gives the reverse. Nothing is touched unless all four
// objects are there.
bool EarnPage::SetUpDailyRow(bool done, const Handle<GameObject>& timer, const Handle<GameObject>& currency,
                             const Handle<GameObject>& arrow, const Handle<GameObject>& check, const char* error) {
  if (!timer || !currency || !arrow || !check) {
    Log::Error(error);
    return false;
  }
  timer->SetActive(done);
  currency->SetActive(!done);
  arrow->SetActive(currency->ActiveSelf());
  check->SetActive(!arrow->ActiveSelf());
  return true;
}

void EarnPage::BindClick(const Handle<Button>& button, std::function<void()> click) {
  Button* target = button.Get();
  if (!target) return;
  // Binding is repeated at every showing; without this removal a second showing would make one tap
  // run the handler twice.
  target->onClick.RemoveAllListeners();
  target->onClick.AddListener(std::move(click), this);
}

void EarnPage::OnDisable() {
  if (!IsAlive()) return;  // the page itself is going
  // Bursts cut short by the hide still release their rewards.
  while (!bursts_.empty()) SettleBurst(bursts_.front().burst.Get());
  // Changes made during a visit are sent together when it ends; an unchanged visit sends nothing
  // from here.
  if (!hasChangedData) return;
  hasChangedData = false;
  MetaServices::SendMetadata();
}

// The profile flag separates the first tap from later ones: only the first schedules a reward,
// while every valid tap opens the link.
void EarnPage::Follow(int index) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  bool* flag = profile ? FollowFlag(*profile, index) : nullptr;
  Button* button = At(_FollowBtns, index);
  if (!flag || !button) {
    Log::Error(FormatText("Follow button at index {0} is not assigned.", {index}));
    return;
  }
  if (!*flag) {
    hasChangedData = true;
    SetTabBar(false);
    *flag = true;
    if (const char* event = FollowEvent(index)) MetaServices::LogEvent(event);
    // The tapped button stays enabled, so its link can be opened again during the wait; the other
    // listed buttons come back when the reward is paid.
    DisableAllButtons(button);
    SetAt(_Loading, index, true);
    SetAt(_Arrow, index, false);
    SetAt(_Check, index, false);
    // This entry keeps the tab bar hidden; the row's burst must release the same index, or the bar
    // stays away.
    pending.push_back(index);
    // Real time: the reward comes even while the game clock is held.
    Handle<EarnPage> self(this);
    Tweens::DelayedCall(kRewardDelay, [self, index] {
      if (self) self->PayFollowReward(index);
    }).SetLink(*this);
  }
  OpenFollowLink(index);
}

void EarnPage::OpenFollowLink(int index) {
  // Rows 1 and 3 open channels from the settings, the rest use the link at their own index. The
  // list of links must therefore keep places for 1 and 3, or row 2 would open the wrong one.
  const Settings& settings = Settings::Current();
  if (index == 1) return MetaServices::OpenChannel(settings.messengerChannel);
  if (index == 3) return MetaServices::OpenChannel(settings.messengerChannel2);
  if (index < 0 || index >= static_cast<int>(urls.size())) {
    Log::Warning(FormatText("Follow row {0} has no link.", {index}));
    return;
  }
  SystemBrowser::OpenUrl(urls[static_cast<size_t>(index)]);
}

// Credits the whole amount at once; the count that follows is only display, and the row gets its
// done look when it finishes. The save comes after the credit, so the flag and the feathers are
// stored together.
void EarnPage::PayFollowReward(int index) {
  EnableAllButtons();
  PlaySound();
  SetAt(_Loading, index, false);
  const auto [from, to] = CreditFeathers(kFollowReward);
  Handle<EarnPage> self(this);
  FloatTweenAsync(from, to, kCountSeconds, kCountDelay, [self, index] {
    if (self) self->ShowFollowRowDone(index);
  }).Forget();
  // A row without an icon passes an empty handle, which makes the burst step release the index
  // immediately.
  PlayBurstCopy(index < static_cast<int>(_CoinIcon.size()) ? _CoinIcon[static_cast<size_t>(index)]
                                                           : Handle<RectTransform>(),
                index);
  App::SaveAllData();
  MetaServices::SendMetadata();
}

// Moves the finished row behind its siblings and dims it, the same look a done row gets at the
// next showing.
void EarnPage::ShowFollowRowDone(int index) {
  if (Button* button = At(_FollowBtns, index)) {
    button->GetTransform().SetAsLastSibling();
    SetDoneAlpha(button->GetGameObject());
  }
  SetAt(_Check, index, true);
  SetAt(_Arrow, index, false);
}

void EarnPage::OpenAirdrop() {
  GetGameObject().SetActive(false);
  if (UIController* ui = UIController::inst.Get()) SetPanel(ui->_Airdrop, true);
}

void EarnPage::WalletConnected() {
  SetPanel(_WalletCheck, true);
  SetPanel(_WalletArrow, false);
  Button* wallet = _WalletBtn.Get();
  if (!wallet) return;
  wallet->SetEnabled(false);
  MarkRowDone(wallet->GetGameObject());
}

void EarnPage::MarkRowDone(GameObject& row) {
  row.GetTransform().SetAsLastSibling();
  SetDoneAlpha(row);
}

// A row without a canvas group gets one here; a repeated call reuses it and sets the same alpha.
void EarnPage::SetDoneAlpha(GameObject& row) { EngineExtensionMethods::GetOrAddComponent<CanvasGroup>(row)->alpha = kDoneAlpha; }

// With a null exception every listed button is disabled.
void EarnPage::DisableAllButtons(const Button* except) {
  for (const Handle<Button>& entry : buttons)
    if (Button* button = entry.Get(); button && button != except) button->SetEnabled(false);
}

void EarnPage::EnableAllButtons() {
  for (const Handle<Button>& entry : buttons)
    if (Button* button = entry.Get()) button->SetEnabled(true);
}

// Returns the balance before and after, cut to whole numbers for the count: 10.7 plus 5 stores
// 15.7 and gives 10 and 15. Without a profile nothing is credited and both are 0.
std::pair<float, float> EarnPage::CreditFeathers(float amount) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return {0, 0};
  const float old = profile->_Feathers;
  profile->_Feathers += amount;
  MetaServices::UpdateCoins();
  return {std::trunc(old), std::trunc(profile->_Feathers)};
}

void EarnPage::PlaySound() {
  if (auto* source = GetComponent<AudioSource>()) source->Play();
}

void EarnPage::SetTabBar(bool show) {
  if (UniNavigation* navigation = UniNavigation::Instance()) navigation->GetGameObject().SetActive(show);
}

// Removes one matching entry. With 0 and 2 pending, releasing 0 keeps the tab bar hidden and
// releasing 2 shows it. An unknown value removes nothing, but an empty list still brings the bar
// back.
void EarnPage::ReleasePending(int value) {
  if (auto it = std::find(pending.begin(), pending.end(), value); it != pending.end()) pending.erase(it);
  if (pending.empty()) SetTabBar(true);
}

// Plays a copy of the burst under the given anchor, so that rewards close together each have their
// own burst and their own pending entry.
void EarnPage::PlayBurstCopy(const Handle<RectTransform>& anchor, int pendingValue) {
  UiParticleBurst* source = _Coins.Get();
  RectTransform* parent = anchor.Get();
  if (!source || !parent) {
    ReleasePending(pendingValue);  // nothing to wait for
    return;
  }
  UiParticleBurst* burst = nullptr;
  GetEngine().Build([&] {
    GameObject& object = CreateUiObject(GetEngine(), source->GetGameObject().GetName(), &parent->GetGameObject());
    burst = object.AddComponent<UiParticleBurst>();
    CopyBurstSettings(*source, *burst);
    PlaceAtOrigin(object);
  });
  Handle<EarnPage> self(this);
  Handle<UiParticleBurst> handle(burst);
  burst->onFinished.AddListener(
      [self, handle] {
        if (self) self->SettleBurst(handle.Get());
      },
      this);
  // Listed before it is played, so that the finish handler finds the entry however soon it is
  // called.
  bursts_.push_back({handle, pendingValue});
  burst->Play();
}

// Moves the one shared burst to the anchor instead of copying it and adds no pending entry, so the
// tab bar does not wait for it. Without an anchor it plays where it is.
void EarnPage::PlayBurstInPlace(const Handle<RectTransform>& anchor) {
  UiParticleBurst* burst = _Coins.Get();
  if (!burst) return;
  burst->Clear();
  if (RectTransform* parent = anchor.Get()) {
    burst->GetTransform().SetParent(&parent->GetTransform(), false);
    PlaceAtOrigin(burst->GetGameObject());
  }
  burst->Play();
}

// Ends a copied burst: destroys it and releases its pending entry.
void EarnPage::SettleBurst(const UiParticleBurst* burst) {
  auto it = std::find_if(bursts_.begin(), bursts_.end(),
                         [burst](const BurstInFlight& entry) { return entry.burst.Get() == burst; });
  // A burst already settled, for instance by hiding the page, is no longer listed, so a late
  // finish call does nothing.
  if (it == bursts_.end()) return;
  // Copied out, because erasing the entry below makes the iterator invalid.
  const int value = it->pendingValue;
  if (UiParticleBurst* live = it->burst.Get()) GetEngine().Destroy(&live->GetGameObject());
  bursts_.erase(it);
  ReleasePending(value);
}

// The settings are copied one by one, so a setting added to the burst has to be added here too.
void EarnPage::CopyBurstSettings(const UiParticleBurst& from, UiParticleBurst& to) {
  to.count = from.count;
  to.lifetime = from.lifetime;
  to.lifetimeSpread = from.lifetimeSpread;
  to.startSpeed = from.startSpeed;
  to.startSize = from.startSize;
  to.drag = from.drag;
  to.attractDelay = from.attractDelay;
  to.attractor = from.attractor;
  to.sprite = from.sprite;
  to.useUnscaledTime = from.useUnscaledTime;
  to.seed = from.seed;
  // The copy must start only when played explicitly, after its handler is bound, and must not
  // loop, since its end is what releases the pending entry.
  to.playOnEnable = false;
  to.looping = false;
  to.SetColor(from.GetColor());
}

// Equal anchors at 0.5 with a zero offset place the object at the middle of its parent, whatever
// the parent's size.
void EarnPage::PlaceAtOrigin(GameObject& object) {
  EngineExtensionMethods::SetLocalScale1(object.GetTransform());
  RectTransform* rect = object.GetOrAddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition({0, 0});
}

}  // namespace tuvari
