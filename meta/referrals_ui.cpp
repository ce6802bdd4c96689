/*
 * Rebuilds the referral list each time the panel is enabled: the old rows are destroyed, then a
 * row is made for each friend the API manager holds. Without a manager or a list the count is 0
 * and no row is made.
 */
#include "meta/referrals_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "meta/panel.h"
#include "meta/referral_panel.h"
#include "services/api_manager.h"

namespace tuvari {

void ReferralsUI::ClearRows() {
  GameObject* content = _Content.Get();
  if (!content) return;
  for (const auto& row : content->Children()) GetEngine().Destroy(row.get());
}

void ReferralsUI::OnEnable() {
  ClearRows();
  const ApiManager* api = ApiManager::Instance();
  const auto* friends = api ? api->GetReferrers() : nullptr;
  const size_t count = friends ? friends->size() : 0;
  for (size_t i = 0; i < count && _Panel && _Content; ++i) {
    GameObject* row = GetEngine().Instantiate(_Panel, _Content.Get());
    auto* panel = row ? row->GetComponent<ReferralPanel>() : nullptr;
    if (!panel) continue;
    if (Text* rank = panel->_Rank.Get()) rank->SetText(std::to_string(i + 1));
    if (Text* name = panel->_Name.Get()) name->SetText((*friends)[i].tg_handle);
    // Each listed friend is marked as joined.
    SetPanel(panel->_Clock, false);
    SetPanel(panel->_Tick, true);
  }
  // Shows the number of friends, not of rows made, so it is filled in even when the row template
  // is not wired.
  if (Text* counter = _Counter.Get()) counter->SetText(std::to_string(count));
}

}  // namespace tuvari
