/*
 * Any focus change, gained or lost, leaves both shared flags true.
 */
#include "foundation/web_compatible_event_system.h"

namespace tuvari {

void WebCompatibleEventSystem::OnApplicationFocus(bool /*hasFocus*/) {
  if (!runInBackground) runInBackground = true;
  inputIgnoresFocus = true;
}

}  // namespace tuvari
