/*
 * Switches the two lists of objects opposite ways by the stored first-share flag; a flag not
 * stored yet reads as 0, so the before-share hints show.
 */
#include "meta/share_helmets_text_options.h"

#include "engine/platform/player_prefs.h"
#include "meta/panel.h"
#include "player/preference_keys.h"

namespace tuvari {

void ShareHelmetsTextOptions::SetShareHelmets() {
  const bool done = PlayerPrefs::GetInt(PreferenceKeys::Prefixed(PreferenceKeys::firstShareDone), 0) == 1;
  for (const Handle<GameObject>& o : shareDoneObjects) SetPanel(o, done);
  for (const Handle<GameObject>& o : nonShareObjects) SetPanel(o, !done);
}

}  // namespace tuvari
