/*
 * Brings the replaced object back when the view itself is switched off.
 */
#include "meta/shortcut_view.h"

#include "engine/core/game_object.h"
#include "meta/panel.h"

namespace tuvari {

void ShortcutView::OnDisable() {
  // ActiveSelf is still true when only a parent was deactivated.
  if (!GetGameObject().ActiveSelf()) SetPanel(_hidden, true);
}

}  // namespace tuvari
