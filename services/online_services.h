#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace tuvari {

// The online-services result codes the game looks at; logs print their names.
enum class EosResult {
  Success,
  NoConnection,
  InvalidCredentials,
  InvalidUser,
  InvalidAuth,
  InvalidParameters,
  AccessDenied,
  NotFound,
  Canceled,
  TimedOut,
  UnexpectedError,
};
std::string_view NameOf(EosResult result);

enum class LoginCredentialType { Password, ExchangeCode, PersistentAuth, DeviceCode, Developer, RefreshToken, AccountPortal };

// An account login's answer: the Epic account of the local user and, when
// the login could not finish, a token to go on with.
struct EosAuthAnswer {
  EosResult ResultCode = EosResult::UnexpectedError;
  std::string LocalUserId;
  std::string ContinuanceToken;
};

// A connect login's answer; InvalidUser comes with a token to create the user from.
struct EosConnectAnswer {
  EosResult ResultCode = EosResult::UnexpectedError;
  std::string ContinuanceToken;
};

// The login the Epic launcher hands the game on its command line.
struct LauncherArguments {
  std::string userName;
  std::string password;  // never logged
};

// One offer of the store catalogue.
struct StoreOffer {
  int ServerIndex = 0;  // its index in the catalogue
  std::string Id;
  std::string CurrencyCode;
  std::uint64_t CurrentPrice64 = 0;  // hundredths of the currency unit
};

// The store of the online services. Its events are raised on the main thread.
class OnlineStoreManager {
 public:
  virtual ~OnlineStoreManager() = default;

  // An offer query ended (true: the catalogue was read).
  Event<bool> OnQuerryOfferComplete;
  // A checkout ended (true: the purchase went through).
  Event<bool> OnPurchaseResult;

  virtual void QueryOffers() = 0;
  // The offers of the last successful query.
  virtual std::vector<StoreOffer> GetCatalogOffers() const = 0;
  // Opens the checkout overlay for the offer at that catalogue index.
  virtual void StartPurchase(int catalogIndex) = 0;
};

// Epic Online Services as the game uses it: account and connect logins,
// statistics, the store. Every answer arrives later, on the main thread;
// callers must not rely on being alive when it does.
class OnlineServices {
 public:
  using AuthCallback = std::function<void(const EosAuthAnswer&)>;
  using ConnectCallback = std::function<void(const EosConnectAnswer&)>;

  virtual ~OnlineServices() = default;

  // Login with the refresh token the service keeps on the device.
  virtual void StartPersistantLogin(AuthCallback done) = 0;
  virtual LauncherArguments GetCommandLineArgsFromEpicLauncher() const = 0;
  virtual void StartLoginWithLoginTypeAndToken(LoginCredentialType type, std::string id, std::string token,
                                               AuthCallback done) = 0;
  virtual void StartConnectLoginWithEpicAccount(std::string epicAccountId, ConnectCallback done) = 0;
  virtual void CreateConnectUserWithContinuanceToken(std::string continuanceToken, std::function<void()> done) = 0;
  // The product user of the last successful connect login; "" before one.
  virtual std::string GetProductUserId() const = 0;
  // Adds `amount` to a named statistic of the target user.
  virtual void IngestStat(std::string statName, int amount, std::string localUserId, std::string targetUserId,
                          std::function<void(EosResult)> done) = 0;
  // The store, created on first use.
  virtual std::shared_ptr<OnlineStoreManager> GetOrCreateStoreManager() = 0;

  // The services the game uses; the device stand-in until another is installed.
  static OnlineServices& Current();
  static void Install(std::unique_ptr<OnlineServices> services);
};

}  // namespace tuvari
