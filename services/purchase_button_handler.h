#pragma once
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"

namespace tuvari {

class Button;
class GameObject;

// A button that sells one gem package: it ties the package to an invoice
// link and polls the purchase status until it is paid, refused or still
// pending after a minute. On this build a click does nothing (no invoice is
// requested), so the poll is never reached.
class PurchaseButtonHandler : public Component {
 public:
  static constexpr float kFirstWait = 0.1f;     // game seconds before the first status request
  static constexpr int kRetryInterval = 3;      // game seconds between status requests
  static constexpr int kTimeout = 60;           // seconds of retry waits before giving up
  static constexpr float kReenableDelay = 2.0f;  // game seconds until the button takes clicks again

  Handle<Button> purchaseButton;  // found on this object at start when unset
  std::string packageId = "package_gems_500";
  Handle<GameObject> _GotGems;  // shown once the purchase is confirmed
  std::string invoicePayload;   // the last invoice reply text

  // The click: completes at once without effect on this build.
  void OnPurchaseButtonClicked();
  // What the click does with an invoice reply ({"invoice_link", "payload"}):
  // queues the status poll when there is a link, and makes the button
  // interactable again 2 s later either way. The reply is logged as parsed JSON.
  void HandleInvoiceReply(std::string reply);
  // The purchase status from the backend client; nothing without one.
  virtual Task<std::optional<std::string>> ConfirmPurchaseAsync(std::string payload);
  // The status poll, run on the task queue.
  Routine ConfirmPurchaseWithRetries(std::string payload);
  // Waits 2 s, then makes the button interactable.
  Routine R();

 protected:
  void Start() override;

 private:
  void Queue(Routine routine);
};

}  // namespace tuvari
