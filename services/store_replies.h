#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json.h"
#include "services/api_records.h"

namespace tuvari {

// Readers of the backend's configuration, package, purchase-status and invoice replies.
// Texts that are missing or JSON null read as null; integers are numbers
// truncated toward zero (missing: 0); a missing boolean is false.
class StoreReplies {
 public:
  // The link the player pays at and the payload the status is asked with.
  struct Invoice {
    std::string invoice_link;
    std::string payload;
  };

  // The configuration document as the client keeps it. Throws when the reply is not JSON.
  static JsonValue ReadConfig(std::string_view reply);
  static ApiManagerRecords::Package ReadPackage(const JsonValue& element);
  // Every element of the array, in order. Throws when the reply is not a JSON array.
  static std::vector<ApiManagerRecords::Package> ReadPackages(std::string_view reply);
  // Throws when the reply is not JSON; a reply without "status" gives a null status.
  static ApiManagerRecords::PurchasePassResponse ReadPurchasePass(std::string_view reply);
  // Empty texts for a reply that is not a JSON object or lacks a member.
  static Invoice ReadInvoice(std::string_view reply);
  // The same of a reply already parsed.
  static Invoice ReadParsedInvoice(const JsonValue& reply);
};

}  // namespace tuvari
