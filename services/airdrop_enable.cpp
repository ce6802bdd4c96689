/*
 * Puts the airdrop panel back to its opening layout on every enable, passing over any part whose
 * handle resolves to no object.
 */
#include "services/airdrop_enable.h"

#include "engine/core/game_object.h"

namespace tuvari {
namespace {

void SetActive(const Handle<GameObject>& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void AirdropEnable::OnEnable() {
  SetActive(_Close1, true);
  SetActive(_Close2, false);
  SetActive(_MainPanel, true);
  SetActive(_WalletBG, false);
  SetActive(_WalletPanel, false);
}

}  // namespace tuvari
