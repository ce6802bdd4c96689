#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json.h"

namespace tuvari {

// The records the backend client reads and writes, reached as ApiManager::User
// and so on. Optional texts stand for texts that may be null.
struct ApiManagerRecords {
  struct UserCurrency {
    int gems = 0;
    int feathers = 0;
  };
  struct ReferredUser {
    std::string unique_id;
    std::string tg_handle;
  };
  struct UserTelegram {
    std::string handle;
    std::string id;
  };
  struct UserMeta {
    // The compact JSON text of the server's stored profile; "null" when it has none.
    std::string data = "null";
  };
  // The server's user record, read from the member "user" of an answer.
  struct User {
    std::string uuid;
    std::string wid;  // wallet id
    UserCurrency currency;
    std::optional<std::string> vendor_referrer;
    std::optional<std::string> player_referral;
    std::vector<ReferredUser> referred_users;
    UserTelegram telegram;
    UserMeta meta;
    std::string referral_link;
    std::optional<std::string> referral_code;  // never filled
    std::string last_device_id;
    bool iap_enabled = false;
  };
  // What the user JSON writer is handed. `timestamp` is not read by the writer.
  struct UserData {
    std::optional<std::string> unique_id;
    std::optional<std::string> device_id;
    std::optional<std::string> timestamp;
    std::optional<std::string> referrer_id;
    std::optional<std::string> tg_id;
    std::optional<std::string> tg_handle;
    std::optional<std::string> tg_init_str;
    std::optional<JsonValue> metadata;
  };
  struct UserDataGems {
    std::optional<std::string> unique_id;
    int feathers = 0;
    std::optional<std::string> tg_id;
    std::optional<std::string> tg_handle;
    std::optional<std::string> tg_init_str;
  };
  struct UserDataWallet {
    std::optional<std::string> unique_id;
    std::optional<std::string> wallet_id;
    std::optional<std::string> tg_id;
    std::optional<std::string> tg_init_str;
  };
  struct NotCoinEventData {
    std::optional<std::string> unique_id;
    std::optional<std::string> slug;
    std::optional<std::string> timestamp;
  };
  // One gem package on sale, an element of the package reply.
  struct Package {
    std::optional<std::string> package_id;
    int gems = 0;
    int feathers = 0;
    int usd_price_in_cents = 0;  // US cents
    std::optional<std::string> title;
    std::optional<std::string> description;
    bool featured = false;
  };
  // The purchase verification reply; known values "paid" and "pending".
  struct PurchasePassResponse {
    std::optional<std::string> status;
  };
};

}  // namespace tuvari
