#pragma once
#include <memory>
#include <string>
#include <vector>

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
  // cold start with no product user yet, at its own connect login. When that
  // login cannot send it (refused, or the user had to be created first), it
  // goes at the first connect answer that leaves a product user known.
  struct LoginCount {
    bool waitsForConnect = false;
  };
  using SharedCount = std::shared_ptr<LoginCount>;

  void HandleOnAuthSucceded(const EosAuthAnswer& answer);
  void ConnectLogin(const std::string& epicAccountId, SharedCount count);
  void OnConnectLogin(const std::string& epicAccountId, const EosConnectAnswer& answer, const SharedCount& count);
  // Creates a connect user, then connects again; the answer only settles the count.
  void CreateConnectUserAndReconnect(const std::string& continuanceToken, const std::string& epicAccountId,
                                     SharedCount count);
  void Reconnect(const std::string& epicAccountId, SharedCount count);
  // The chain's own connect login will not send its count: it goes with the next known product user.
  void StopWaitingForConnect(const SharedCount& count);
  void SendCountsLeftWaiting();

  std::vector<SharedCount> countsLeftWaiting_;
};

}  // namespace tuvari
