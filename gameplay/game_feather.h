#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// A feather pickup in a pipe opening: a living player bird touching it shows
// the pickup text, counts the feather and hides the pickup.
class GameFeather : public Component {
 public:
  static constexpr const char* kPickupText = "+ <sprite=0>";

  Handle<GameObject> _Text;  // an object with a text component; may be empty

  // Writes the pickup text into `text` and shows it; nothing when it is empty.
  static void ShowPickupText(const Handle<GameObject>& text);

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tuvari
