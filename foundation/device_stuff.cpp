/*
 * Activates its target on enable and does not undo that on disable.
 */
#include "foundation/device_stuff.h"

namespace tuvari {

void DeviceStuff::OnEnable() {
  if (GameObject* object = d.Get()) object->SetActive(true);
}

}  // namespace tuvari
