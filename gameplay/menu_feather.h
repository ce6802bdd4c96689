#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

// A feather pickup on a demo pair: the demo bird touching it shows the pickup
// text, bumps the home screen's feather counter and hides the pickup.
class MenuFeather : public Component {
 public:
  Handle<GameObject> _Text;  // an object with a text component; may be empty

 protected:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tuvari
