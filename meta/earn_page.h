#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object_template.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/render/sprite.h"
#include "meta/earn_data.h"

namespace tuvari {

class Button;
class EarnPanel;
class PlayerProfile;
class RectTransform;
class Text;
class UiParticleBurst;

// The earn tab's page: four social follow rows (500 feathers each, once),
// the daily gift (250) and the daily share (1000), once per reset period,
// the wallet row, the login-streak row and the operators' task rows. Every
// reward is credited at once, pushed and counted up on the currency bar.
// While a follow or task reward is pending the page's other buttons are
// off and the tab bar is hidden. The page lives for the whole game.
class EarnPage : public Component {
 public:
  static constexpr int kFollowRows = 4;
  static constexpr int kWalletFollowRow = 4;  // only with a fifth follow button
  static constexpr float kFollowReward = 500;
  static constexpr float kDailyReward = 250;
  static constexpr float kDailyShareReward = 1000;
  static constexpr float kRewardDelay = 6;       // real seconds from click to payment
  static constexpr float kShareDelay = 0.5f;     // real seconds from share to payment
  static constexpr float kCountDelay = 0.6f;     // seconds before the feather text counts
  static constexpr float kCountSeconds = 1;
  static constexpr float kTimeLoopSeconds = 61;  // game seconds between daily checks
  static constexpr float kDoneAlpha = 0.4f;
  static constexpr const char* kPassedCountdown = "00HR 00MIN";

  Handle<GameObject> _tut;   // the first-visit tutorial
  Handle<GameObject> _earn;  // the page body
  std::vector<std::string> urls;  // links of follow rows 0, 2 (and 4)
  // Follow rows: 0 X, 1 messenger channel, 2 video channel, 3 second channel.
  std::vector<Handle<Button>> _FollowBtns;
  std::vector<Handle<GameObject>> _Check;
  std::vector<Handle<GameObject>> _Arrow;
  std::vector<Handle<GameObject>> _Loading;
  std::vector<Handle<RectTransform>> _CoinIcon;
  // The feather burst: copied under a row for follow and task rewards,
  // moved and played in place for the daily rows.
  Handle<UiParticleBurst> _Coins;
  std::vector<SpriteRef> _Icons;  // task icons: 0 any, 1 video
  Handle<Button> _LoginStreak;

  Handle<Button> _DailyBtn;
  Handle<GameObject> _DailyTimer;
  Handle<GameObject> _DailyCurrency;
  Handle<RectTransform> _DailyFeatherIcon;
  Handle<Text> _DailyTimerText;
  Handle<GameObject> _DailyArrow;
  Handle<GameObject> _DailyCheck;

  Handle<Button> _DailyShareBtn;
  Handle<GameObject> _DailyShareTimer;
  Handle<GameObject> _DailyShareCurrency;
  Handle<GameObject> _DailyShareArrow;
  Handle<GameObject> _DailyShareCheck;
  Handle<RectTransform> _DailyShareFeatherIcon;
  Handle<Text> _DailyShareTimerText;

  Handle<Button> _WalletBtn;
  Handle<GameObject> _WalletCheck;
  Handle<GameObject> _WalletArrow;

  ObjectTemplate _EarnPrefab;  // a task row carrying an EarnPanel
  Handle<RectTransform> _Content;
  SpriteRef _GemSprite;
  SpriteRef _CoinSprite;

  // Every button a pending reward turns off.
  std::vector<Handle<Button>> buttons;
  bool hasChangedData = false;  // a follow row was done since the page was last hidden
  std::vector<int> pending;     // rewards in flight: follow row indices and task int_id values
  bool loaded = false;          // the task list was built

  // Follow-row click: the first click marks the row done and pays 6 s later;
  // every click opens the row's link.
  void Follow(int index);
  // Daily gift click; started, not awaited.
  Task<void> GetDailyBonus();
  // Daily share click.
  Task<void> GetDailyShareBonusAsync();
  // Wallet row: hides the page, shows the airdrop panel.
  void OpenAirdrop();
  // Shows the wallet row as done.
  void WalletConnected();
  void DisableAllButtons(const Button* except);
  // Every entry, done rows included.
  void EnableAllButtons();
  // Completes after the real-time delay.
  Task<void> DelayedCallAsync(float delay);
  // Counts the currency bar's feather text from start to end after the delay;
  // completes at the end, then runs the callback.
  Task<void> FloatTweenAsync(float start, float end, float duration, float delay, std::function<void()> callback);

  // The 61-second loops of the daily gift and the daily share checks, and one pass of each.
  Routine FetchServerTimeRoutine();
  Routine FetchServerTimeRoutineShare();
  Task<void> FetchAndProcessServerTime();
  Task<void> FetchAndProcessServerTimeShare();
  void DailyTimer_OnReset();
  void DailyTimer_OnShareReset();

  // Builds the task rows from App::Earn, once a text is there. Throws for a
  // text that does not parse.
  void LoadNewsItemsFromJson();
  // The same, a text that does not parse logged rather than thrown.
  void BuildTaskListLogged();
  void AddNewsItem(const EarnData& task);
  // A task row's click after its link was opened.
  void DoTask(const EarnData& task, Handle<RectTransform> burstAnchor, GameObject& row);
  // The earn tab's badge: a social row or a listed task still open.
  bool AreThereAnyIncompleteTasks() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A burst whose end releases a pending entry.
  struct BurstInFlight {
    Handle<UiParticleBurst> burst;
    int pendingValue = 0;
  };

  bool CheckWiring() const;
  void ShowTutorialOrBody(PlayerProfile& profile);
  static bool QuestMapCovers();
  void SetUpShowing();
  bool SetUpFollowRows(const PlayerProfile& profile);
  bool SetUpDailyRow(bool done, const Handle<GameObject>& timer, const Handle<GameObject>& currency,
                     const Handle<GameObject>& arrow, const Handle<GameObject>& check, const char* error);
  void BindClick(const Handle<Button>& button, std::function<void()> click);
  void StartDailyLoop();
  void StartShareLoop();
  // Runs the pass, then every 61 s of game time.
  Routine TimeLoop(Task<void> (EarnPage::*pass)());

  void OpenFollowLink(int index);
  void PayFollowReward(int index);
  void ShowFollowRowDone(int index);
  void PayTaskReward(const EarnData& task, Handle<EarnPanel> row, Handle<RectTransform> burstAnchor);

  // Credits feathers and pushes the balance; returns the old and new balances truncated.
  std::pair<float, float> CreditFeathers(float amount);
  void PlaySound();
  void SetTabBar(bool show);
  void ReleasePending(int value);
  // Copies the burst under the anchor and plays it; its end releases the pending value.
  void PlayBurstCopy(const Handle<RectTransform>& anchor, int pendingValue);
  void PlayBurstInPlace(const Handle<RectTransform>& anchor);
  void SettleBurst(const UiParticleBurst* burst);
  // A done row: moved to the end of its parent and dimmed.
  static void MarkRowDone(GameObject& row);
  static void SetDoneAlpha(GameObject& row);
  static void CopyBurstSettings(const UiParticleBurst& from, UiParticleBurst& to);
  // Local scale 1, anchored at the centre of its parent.
  static void PlaceAtOrigin(GameObject& object);

  Coroutine dailyLoop_;
  Coroutine shareLoop_;
  bool dailyClaimRunning_ = false;
  bool shareClaimRunning_ = false;
  std::vector<BurstInFlight> bursts_;
  bool tutorialPending_ = false;  // created under the quest map: the first visit is still to come
};

}  // namespace tuvari
