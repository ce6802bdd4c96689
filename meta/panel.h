#pragma once
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace tuvari {

// Shows or hides a wired panel; an unwired one is skipped.
inline void SetPanel(const Handle<GameObject>& panel, bool show) {
  if (panel) panel->SetActive(show);
}

// Whether a wired panel is shown in the hierarchy.
inline bool IsPanelShown(const Handle<GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

// The wired element at a list position; null past either end or once it is gone.
template <class T>
T* At(const std::vector<Handle<T>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}

}  // namespace tuvari
