// The earn page's server-listed tasks: rows built from App::Earn, a click
// that marks the task done at once, and the reward 6 s later.
#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/system_browser.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "meta/earn_page.h"
#include "meta/earn_panel.h"
#include "meta/panel.h"
#include "player/app.h"
#include "player/player_profile.h"

namespace tuvari {
namespace {

const std::vector<std::string>& TasksDone() {
  static const std::vector<std::string> none;
  PlayerProfile* profile = App::m_PlayerProfile.get();
  return profile ? profile->_TasksCompleted : none;
}

bool IsDone(const std::string& id) {
  const std::vector<std::string>& done = TasksDone();
  return std::find(done.begin(), done.end(), id) != done.end();
}

}  // namespace

void EarnPage::LoadNewsItemsFromJson() {
  if (App::Earn.empty()) return;  // tried again at the next showing
  loaded = true;
  const EarnDataList list = EarnDataList::Parse(App::Earn);
  for (const EarnData& task : list.earnItems) AddNewsItem(task);
}

void EarnPage::AddNewsItem(const EarnData& task) {
  if (IsDone(task.id) || !task.active) return;
  if (!task.IsWellFormed()) {
    // No id to store it under, a link that is not a web link, or a negative reward.
    Log::Warning("Earn task \"" + task.title + "\" is malformed and is not listed.");
    return;
  }
  RectTransform* content = _Content.Get();
  if (!content || !_EarnPrefab) return;
  GameObject* row = GetEngine().Instantiate(_EarnPrefab, &content->GetGameObject());
  EarnPanel* panel = row ? row->GetComponent<EarnPanel>() : nullptr;
  if (!panel) {
    Log::Error("The earn task row has no EarnPanel.");
    if (row) GetEngine().Destroy(row);
    return;
  }
  const size_t iconIndex = task.UsesVideoIcon() ? 1 : 0;
  const SpriteRef icon = iconIndex < _Icons.size() ? _Icons[iconIndex] : SpriteRef();
  row->SetName("EarnTask" + std::to_string(task.int_id));  // the name a session script presses
  if (panel->btn) buttons.push_back(panel->btn);
  Handle<EarnPage> self(this);
  Handle<EarnPanel> handle(panel);
  panel->SetContent(task.title, task.url, std::to_string(task.reward_amount),
                    task.PaysFeathers() ? _CoinSprite : _GemSprite, icon, [self, handle, task] {
                      if (!self || !handle) return;
                      SystemBrowser::OpenUrl(task.url);
                      self->DoTask(task, handle->_CoinRect, handle->GetGameObject());
                    });
  row->SetActive(true);
}

void EarnPage::DoTask(const EarnData& task, Handle<RectTransform> burstAnchor, GameObject& row) {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile || IsDone(task.id)) return;  // the link was opened again; no second reward
  EarnPanel* panel = row.GetComponent<EarnPanel>();
  SetTabBar(false);
  pending.push_back(task.int_id);
  DisableAllButtons(panel ? panel->btn.Get() : nullptr);
  if (panel) {
    SetPanel(panel->_Loading, true);
    SetPanel(panel->_Arrow, false);
  }
  // Real time: the reward comes even while the game clock is held.
  Handle<EarnPage> self(this);
  Handle<EarnPanel> rowHandle(panel);
  Tweens::DelayedCall(kRewardDelay, [self, task, rowHandle, burstAnchor] {
    if (self) self->PayTaskReward(task, rowHandle, burstAnchor);
  }).SetLink(*this);
  profile->_TasksCompleted.push_back(task.id);
  App::SaveAllData();
}

void EarnPage::PayTaskReward(const EarnData& task, Handle<EarnPanel> row, Handle<RectTransform> burstAnchor) {
  EnableAllButtons();
  if (EarnPanel* panel = row.Get()) {
    SetPanel(panel->_Loading, false);
    SetPanel(panel->_Check, true);
  }
  PlaySound();
  if (!task.PaysFeathers()) {
    ReleasePending(task.int_id);
    return;
  }
  const auto [from, to] = CreditFeathers(static_cast<float>(task.reward_amount));
  FloatTweenAsync(from, to, kCountSeconds, kCountDelay, [row] {
    if (EarnPanel* panel = row.Get()) MarkRowDone(panel->GetGameObject());
  }).Forget();
  PlayBurstCopy(burstAnchor, task.int_id);
}

bool EarnPage::AreThereAnyIncompleteTasks() const {
  PlayerProfile* profile = App::m_PlayerProfile.get();
  if (!profile) return false;
  if (!profile->_WalletConnected || !profile->_FollowX || !profile->_FollowYT || !profile->_FollowTG) return true;
  if (App::Earn.empty()) return false;
  try {
    const EarnDataList list = EarnDataList::Parse(App::Earn);
    return std::any_of(list.earnItems.begin(), list.earnItems.end(),
                       [&](const EarnData& task) { return task.IsOpen(profile->_TasksCompleted); });
  } catch (const std::exception& error) {
    // The badge never stops the tab bar; the page logs the same fault when it builds its list.
    Log::Warning(std::string("Earn list unreadable for the badge: ") + error.what());
    return false;
  }
}

}  // namespace tuvari
