/*
 * Turns pack types into helmet counts, and hands a press to the switchboard with the button's
 * catalogue index, pack type and itself.
 */
#include "meta/shop_iap_button.h"

#include "meta/ui_click.h"
#include "meta/ui_controller.h"

namespace tuvari {

int ShopIAPButton::HelmetsIn(int iapType) {
  switch (static_cast<IAPType>(iapType)) {
    case IAPType::Packof2: return 2;
    case IAPType::Packof5: return 5;
    case IAPType::Packof15: return 15;
    case IAPType::Packof50: return 50;
    case IAPType::Packof100: return 100;
  }
  // The cast accepts integers that name no pack; they fall through to here.
  return 0;
}

void ShopIAPButton::IAPFunction() {
  PlayUiClick();
  if (UIController* ui = UIController::inst.Get()) ui->ProcessPurchase(catalogueID, iapType, this);
}

}  // namespace tuvari
