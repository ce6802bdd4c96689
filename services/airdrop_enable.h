#pragma once
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace tuvari {

class GameObject;

// Resets the airdrop panel's parts each time the panel opens: the main
// panel and the first close button on, the wallet sheet, its backdrop and
// the second close button off.
class AirdropEnable : public Component {
 public:
  Handle<GameObject> _MainPanel;
  Handle<GameObject> _WalletBG;
  Handle<GameObject> _WalletPanel;
  Handle<GameObject> _Close1;
  Handle<GameObject> _Close2;

 protected:
  void OnEnable() override;
};

}  // namespace tuvari
