#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/online_services.h"

namespace tuvari {

// The online services on this device, where no request leaves it. By
// default it answers as for a player whose refresh token the device keeps:
// the persistent login and the connect login succeed, statistics are counted
// here, the offer query lists the local catalogue, and a checkout ends
// without a purchase, as no payment can be taken on the device. Answers come
// at the next main-thread turn; tests change them through `answers`.
class StandInOnlineServices : public OnlineServices {
 public:
  static constexpr const char* kEpicAccountId = "device-epic-account";
  static constexpr const char* kProductUserId = "device-product-user";
  static constexpr const char* kContinuanceToken = "device-continuance-token";

  struct Answers {
    EosResult persistentLogin = EosResult::Success;
    EosResult accountPortalLogin = EosResult::Success;
    // Connect-login answers in order; once used up a known account succeeds.
    std::deque<EosResult> connectLogins;
    bool purchasesGoThrough = false;
    std::vector<StoreOffer> catalogue = DefaultCatalogue();
  };

  StandInOnlineServices();
  ~StandInOnlineServices() override;

  Answers answers;
  // Every call, in order: "PersistentLogin", "Login AccountPortal <id>",
  // "ConnectLogin <account>", "CreateConnectUser", "IngestStat <name> <amount> <user>",
  // "QueryOffers", "Checkout <index>". Tokens and passwords are left out.
  std::vector<std::string> calls;
  // Statistic totals by name.
  std::map<std::string, int> stats;

  // The helmet packs of 2, 5, 15, 50 and 100 at catalogue indexes 0-4, priced in US cents.
  static std::vector<StoreOffer> DefaultCatalogue();

  void StartPersistantLogin(AuthCallback done) override;
  LauncherArguments GetCommandLineArgsFromEpicLauncher() const override { return {}; }
  void StartLoginWithLoginTypeAndToken(LoginCredentialType type, std::string id, std::string token,
                                       AuthCallback done) override;
  void StartConnectLoginWithEpicAccount(std::string epicAccountId, ConnectCallback done) override;
  void CreateConnectUserWithContinuanceToken(std::string continuanceToken, std::function<void()> done) override;
  std::string GetProductUserId() const override { return productUserId_; }
  void IngestStat(std::string statName, int amount, std::string localUserId, std::string targetUserId,
                  std::function<void(EosResult)> done) override;
  std::shared_ptr<OnlineStoreManager> GetOrCreateStoreManager() override;

  int CountCalls(std::string_view prefix) const;

 private:
  class Store;
  // Runs `call` at the next main-thread turn unless this is gone by then.
  void Answer(std::function<void()> call);
  static EosAuthAnswer AuthAnswer(EosResult result);

  std::string productUserId_;
  std::shared_ptr<Store> store_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tuvari
