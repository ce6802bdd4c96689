/*
 * Keeps the wallet form in step with its input: each text change re-evaluates the submit button,
 * and a click on it runs Submit. The address travels from the input into the current profile, and
 * the wallet push starts only after that.
 */
#include "services/user_account.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "player/app.h"
#include "player/player_profile.h"
#include "services/api_manager.h"

namespace tuvari {
namespace {

std::string TypedAddress(const Handle<InputField>& input) {
  const InputField* field = input.Get();
  return field ? field->GetText() : std::string();
}

}  // namespace

void UserAccount::Awake() {
  InputField* input = _WalletAddy.Get();
  if (input) {
    // The listener is added before SetText, so filling in the stored address already runs
    // CheckButton.
    input->onValueChanged.AddListener([this](const std::string&) { CheckButton(); }, this);
    if (App::m_PlayerProfile) input->SetText(App::m_PlayerProfile->_WalletID);
  }
  // Filling the input only reports a change, so an empty stored address is checked here.
  CheckButton();
  if (Button* submit = _SubmitBtn.Get()) submit->onClick.AddListener(this, &UserAccount::Submit);
}

void UserAccount::CheckButton() {
  Button* submit = _SubmitBtn.Get();
  if (!submit) return;
  const bool filled = !TypedAddress(_WalletAddy).empty();
  submit->interactable = filled;
  const float scale = filled ? 1.0f : kDisabledScale;
  submit->GetTransform().SetLocalScale(Vector3{scale, scale, scale});
}

void UserAccount::Submit() {
  const std::string address = TypedAddress(_WalletAddy);
  // Tested here as well as on the button, because Submit is public and can be called without a
  // click.
  if (address.empty() || !App::m_PlayerProfile) return;
  App::m_PlayerProfile->_WalletID = address;
  if (ApiManager* api = ApiManager::Instance()) api->UpdateWallet().Forget();
  GetGameObject().SetActive(false);
  // Raised last, so listeners find the address stored and the form inactive.
  submitted.Raise();
}

}  // namespace tuvari
