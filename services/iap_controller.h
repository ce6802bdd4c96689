#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class Button;
class Text;

// The widgets of one store entry, set in the scene; it has no behaviour.
class IAPController : public Component {
 public:
  Handle<Text> price;
  Handle<Text> description;
  Handle<Button> purchaseButton;
  int purchaCatalogID = 0;
};

}  // namespace tuvari
