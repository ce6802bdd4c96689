#include "services/purchase_button_handler.h"

#include <exception>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/platform/exception_text.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "foundation/coroutine_runner.h"
#include "services/api_manager.h"
#include "services/store_replies.h"

namespace tuvari {
namespace {

// The status of a finished verification; nothing when it failed.
std::optional<std::string> StatusOf(const Task<std::optional<std::string>>& task) {
  try {
    return task.GetResult();
  } catch (...) {
    Log::Error("Purchase status unreadable: " + DescribeException(std::current_exception()));
    return std::nullopt;
  }
}

}  // namespace

void PurchaseButtonHandler::Start() {
  if (!purchaseButton) purchaseButton = GetComponent<Button>();
  if (Button* button = purchaseButton.Get())
    button->onClick.AddListener(this, &PurchaseButtonHandler::OnPurchaseButtonClicked);
}

// No invoice can be asked for on this build, so nothing happens.
void PurchaseButtonHandler::OnPurchaseButtonClicked() {}

void PurchaseButtonHandler::HandleInvoiceReply(std::string reply) {
  invoicePayload = std::move(reply);
  const std::optional<JsonValue> parsed = Json::Parse(invoicePayload);
  // The one backend reply body the log shows, as parsed; text that is not
  // JSON (an error page, say) stays out of it.
  if (parsed) Log::Info(Json::Write(*parsed));
  const StoreReplies::Invoice invoice = parsed ? StoreReplies::ReadParsedInvoice(*parsed) : StoreReplies::Invoice{};
  if (invoice.invoice_link.empty()) {
    Log::Error("Failed to generate invoice link.");
  } else {
    Log::Info("Opening Invoice Link: " + invoice.invoice_link);
    Queue(ConfirmPurchaseWithRetries(invoice.payload));
  }
  StartCoroutine(R());
}

void PurchaseButtonHandler::Queue(Routine routine) {
  if (CoroutineRunner* runner = CoroutineRunner::instance.Get())
    runner->AddQueue(std::move(routine), true);
  else
    StartCoroutine(std::move(routine));
}

Task<std::optional<std::string>> PurchaseButtonHandler::ConfirmPurchaseAsync(std::string payload) {
  ApiManager* api = ApiManager::Instance();
  if (!api) {
    Log::Error("There is no backend client to confirm the purchase.");
    return Task<std::optional<std::string>>::FromResult(std::nullopt);
  }
  return api->ConfirmPurchase(std::move(payload));
}

// Runs on the task queue, which outlives the button: the button is reached
// through the handle only, and the poll ends quietly once it is gone.
Routine PurchaseButtonHandler::ConfirmPurchaseWithRetries(std::string payload) {
  const Handle<PurchaseButtonHandler> self(this);
  int elapsed = 0;
  co_await WaitForSeconds{kFirstWait};
  while (self) {
    if (elapsed >= kTimeout) {
      Log::Info("Failed to confirm purchase within 1 minute.");
      co_return;
    }
    Log::Info("Attempting to confirm purchase... (Time elapsed: " + std::to_string(elapsed) + "s)");
    const Task<std::optional<std::string>> request = self->ConfirmPurchaseAsync(payload);
    co_await WaitUntil{[&request] { return request.IsCompleted(); }};
    const std::optional<std::string> status = StatusOf(request);
    if (status == "paid") {
      Log::Info("Purchase confirmed!");
      if (!self) co_return;
      if (GameObject* gotGems = self->_GotGems.Get()) gotGems->SetActive(true);
      if (ApiManager* api = ApiManager::Instance()) api->FetchUserData().Forget();
      co_return;
    }
    if (status != "pending") {
      Log::Error("Unexpected status or failure: " + status.value_or(""));
      co_return;
    }
    Log::Info("Purchase still pending, retrying...");
    co_await WaitForSeconds{static_cast<float>(kRetryInterval)};
    elapsed += kRetryInterval;
  }
}

Routine PurchaseButtonHandler::R() {
  co_await WaitForSeconds{kReenableDelay};
  if (Button* button = purchaseButton.Get()) button->interactable = true;
}

}  // namespace tuvari
