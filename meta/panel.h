#pragma once
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace tuvari {

// Shows or hides a wired panel; an unwired one is skipped.
inline void SetPanel(const Handle<GameObject>& panel, bool show) {
  if (panel) panel->SetActive(show);
}

// Whether a wired panel is shown in the hierarchy.
inline bool IsPanelShown(const Handle<GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

}  // namespace tuvari
