#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/online_services.h"

namespace tuvari {

// Logs the player in to the online services when the game starts: the
// persistent login, else the launcher's account-portal login, then the
// connect login, which fetches the store's offers and raises
// OnEOSLoginSuccess. Each chain that logs in counts "login_count" once, also
// when two chains overlap. Failures are logged by result name and end the
// chain; nothing retries by itself.
class EOSLogin : public Component {
 public:
  static constexpr const char* kLoginStat = "login_count";

  // Raised after each successful connect login.
  static inline Event<> OnEOSLoginSuccess;
  // The store, fetched after the connect login.
  std::shared_ptr<OnlineStoreManager> storeManager;

  // Starts one login chain; also called by the store panel.
  void Login();
  // Adds 1 to "login_count" of the product user the services know now; false
  // (nothing sent) while they know none.
  bool IncrementLoginStat();

 protected:
  void Start() override;

 private:
  void OnPersistentLogin(const EosAuthAnswer& answer);
  void CreateAndConnectWithContinuanceToken(const EosAuthAnswer& answer);
  // A chain's count of "login_count": taken at its account login, or, on a
  // cold start with no product user yet, at its own connect login.
  struct LoginCount {
    bool waitsForConnect = false;
  };

  void HandleOnAuthSucceded(const EosAuthAnswer& answer);
  void ConnectLogin(const std::string& epicAccountId, std::shared_ptr<LoginCount> count);
  void OnConnectLogin(const std::string& epicAccountId, const EosConnectAnswer& answer, LoginCount& count);
  // Creates a connect user, then connects again without looking at the answer.
  void CreateConnectUserAndReconnect(const std::string& continuanceToken, const std::string& epicAccountId);
};

}  // namespace tuvari
