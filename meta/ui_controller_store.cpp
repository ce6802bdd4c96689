/*
 * Carries a helmet purchase from the shop button to its outcome. OnEnable subscribes to the login
 * and to the store manager's events; ProcessPurchase records the pack in static fields and starts
 * the checkout, and the result handler reads those fields to grant the helmets. A completed offer
 * query fills in the buttons' prices and catalogue indices. Progress and outcome share one panel,
 * whose parts ShowPurchasePanel and ShowPurchaseOutcome switch.
 */
#include "engine/platform/culture_info.h"
#include "engine/platform/log.h"
#include "engine/platform/number_text.h"
#include "engine/ui/text.h"
#include "meta/panel.h"
#include "meta/ui_controller.h"
#include "player/game_constants.h"
#include "services/eos_login.h"

// The switchboard's store: prices of the shop buttons, the checkout and the
// purchase panel's progress and outcome.

namespace tuvari {

// The store's events come through the services' store manager, which exists
// before the login delivers it to `eos_StoreManager`.
void UIController::OnEnable() {
  EOSLogin::OnEOSLoginSuccess.Add(this, &UIController::OnStoreLogin);
  // Kept in a member so that OnDisable removes the handlers from the same manager they were added
  // to.
  storeEvents_ = OnlineServices::Current().GetOrCreateStoreManager();
  if (!storeEvents_) return;
  storeEvents_->OnQuerryOfferComplete.Add(this, &UIController::EOSStoreManager_OnQuerryOfferComplete);
  storeEvents_->OnPurchaseResult.Add(this, &UIController::EOSStoreManager_OnPurchaseResult);
}

void UIController::OnDisable() {
  EOSLogin::OnEOSLoginSuccess.Remove(this, &UIController::OnStoreLogin);
  if (!storeEvents_) return;
  storeEvents_->OnQuerryOfferComplete.Remove(this, &UIController::EOSStoreManager_OnQuerryOfferComplete);
  storeEvents_->OnPurchaseResult.Remove(this, &UIController::EOSStoreManager_OnPurchaseResult);
  // Released after the handlers are removed; the next enable fetches the manager again and
  // subscribes anew.
  storeEvents_.reset();
}

void UIController::OnStoreLogin() {
  // ProcessPurchase starts a checkout only with both this pointer and the login flag set, so the
  // two are set together.
  eos_StoreManager = OnlineServices::Current().GetOrCreateStoreManager();
  GameConstants::SetEpicLoggedIn();
}

void UIController::ShowPurchasePanel(const char* title) {
  SetPanel(iapLoaderPanel, true);
  SetPanel(iapLoaderImage, true);
  // The panel is reused, so the outcome of an earlier purchase has to be hidden.
  SetPanel(iapSuccess, false);
  SetPanel(iapFail, false);
  if (iapTitle) iapTitle->SetText(title);
}

// Without this run's store manager there is nothing to check out with, even
// when an earlier run logged in: the login starts again, as for a new player.
void UIController::ProcessPurchase(int catalogID, ShopIAPButton::IAPType iapType, ShopIAPButton* purchaseButton) {
  if (GameConstants::GetEpicLoggedIn() == 1 && eos_StoreManager) {
    // Recorded before the checkout starts, because the result event carries only success or
    // failure and its handler looks up the pack here.
    currentPurchaseType = static_cast<int>(iapType);
    currentCatalogueID = catalogID;
    currentPurchaseButton = purchaseButton;
    ShowPurchasePanel("PROCESSING!");
    eos_StoreManager->StartPurchase(currentCatalogueID);
    return;
  }
  if (EOSLogin* login = eOSLogin.Get()) login->Login();
  ShowPurchasePanel("LOADING!");
}

namespace {

std::string PriceText(const StoreOffer& offer) {
  // The price comes in hundredths: 499 becomes 4.99, followed by a space and the currency code.
  const float units = static_cast<float>(offer.CurrentPrice64) / 100.0f;
  return NumberText::Format(units, "", CultureInfo::Current().numberFormat) + " " + offer.CurrencyCode;
}

}  // namespace

void UIController::SetupIAPInfo(const std::vector<StoreOffer>& offers) {
  for (const StoreOffer& offer : offers) {
    for (const Handle<ShopIAPButton>& handle : allShopIAPButtons) {
      ShopIAPButton* button = handle.Get();
      // An empty handle or a button for another offer is passed over; an offer that no button
      // sells changes nothing.
      if (!button || button->epicOfferID != offer.Id) continue;
      button->catalogueID = offer.ServerIndex;
      if (button->Price) button->Price->SetText(PriceText(offer));
      break;
    }
  }
  SetPanel(iapLoaderPanel, false);
}

void UIController::EOSStoreManager_OnQuerryOfferComplete(bool /*success*/) {
  // Works from the offers the manager holds, not from the flag. Without a manager the list is
  // empty: the prices stay as they are and the panel still closes.
  const std::vector<StoreOffer> offers = storeEvents_ ? storeEvents_->GetCatalogOffers() : std::vector<StoreOffer>{};
  Log::Info("Offers: " + std::to_string(offers.size()));
  SetupIAPInfo(offers);
}

void UIController::ShowPurchaseOutcome(bool success) {
  // Only the loader image goes; the panel itself stays up with the outcome until it is closed.
  SetPanel(iapLoaderImage, false);
  SetPanel(iapSuccess, success);
  SetPanel(iapFail, !success);
  if (iapTitle) iapTitle->SetText(success ? "CONGRATULATIONS!" : "FAILED!");
}

void UIController::EOSStoreManager_OnPurchaseResult(bool result) {
  ShowPurchaseOutcome(result);
  if (result) {
    const int helmets = ShopIAPButton::HelmetsIn(currentPurchaseType);
    // A pack type that yields no helmets leaves the count alone.
    if (helmets > 0) GameConstants::UpdateHelmetCount(helmets);
  } else {
    Log::Warning("Something went wrong while purchasing.");
  }
  currentPurchaseButton = nullptr;
}

void UIController::DisableIAPPanel() {
  PlayClick();
  SetPanel(iapLoaderPanel, false);
}

// Takes the same path as a real result, so the helmets granted follow the last recorded
// currentPurchaseType.
void UIController::SimulatePurchaseOnEditor() { EOSStoreManager_OnPurchaseResult(true); }

}  // namespace tuvari
