#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace tuvari {

class Button;
class GameObject;
class InputField;

// The airdrop panel's wallet form: the player types a wallet address, which
// is stored in the profile as typed and pushed to the backend. An empty
// address cannot be submitted.
class UserAccount : public Component {
 public:
  static constexpr float kDisabledScale = 0.9f;

  Handle<Button> _SubmitBtn;
  Handle<InputField> _WalletAddy;
  Handle<GameObject> _Check;  // no behaviour
  // Raised once a submit has stored the address and hidden the form.
  Event<> submitted;

  // Stores the typed address, starts the wallet push and hides the form.
  void Submit();
  // The submit button takes clicks (scale 1) only while the input holds text (else scale 0.9).
  void CheckButton();

 protected:
  void Awake() override;
};

}  // namespace tuvari
