#include "services/eos_login.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/platform/log.h"

namespace tuvari {
namespace {

std::string Bracketed(EosResult result) { return "[" + std::string(NameOf(result)) + "]"; }

}  // namespace

// Every answer comes later: the callbacks reach this component through a
// handle and do nothing once it is gone.

void EOSLogin::Start() {
  Login();
  if (Engine* engine = Engine::Current()) engine->DontDestroyOnLoad(&GetGameObject());
}

void EOSLogin::Login() {
  const Handle<EOSLogin> self(this);
  OnlineServices::Current().StartPersistantLogin([self](const EosAuthAnswer& answer) {
    if (EOSLogin* login = self.Get()) login->OnPersistentLogin(answer);
  });
}

void EOSLogin::OnPersistentLogin(const EosAuthAnswer& answer) {
  if (answer.ResultCode == EosResult::Success) {
    HandleOnAuthSucceded(answer);
    return;
  }
  Log::Warning("Failed to login with Persistent token " + Bracketed(answer.ResultCode));
  OnlineServices& services = OnlineServices::Current();
  const LauncherArguments launcher = services.GetCommandLineArgsFromEpicLauncher();
  const Handle<EOSLogin> self(this);
  services.StartLoginWithLoginTypeAndToken(LoginCredentialType::AccountPortal, launcher.userName, launcher.password,
                                           [self](const EosAuthAnswer& portal) {
                                             if (EOSLogin* login = self.Get())
                                               login->CreateAndConnectWithContinuanceToken(portal);
                                           });
}

void EOSLogin::CreateAndConnectWithContinuanceToken(const EosAuthAnswer& answer) {
  if (answer.ResultCode == EosResult::Success) {
    HandleOnAuthSucceded(answer);
    return;
  }
  CreateConnectUserAndReconnect(answer.ContinuanceToken, answer.LocalUserId);
}

// The count goes out at once, without waiting for the connect login started
// just before it. Only when the services know no product user yet (a cold
// start) would it go out for nobody; then this chain's own connect login sends it.
void EOSLogin::HandleOnAuthSucceded(const EosAuthAnswer& answer) {
  Log::Info("EOS LOGGED with token " + Bracketed(answer.ResultCode));
  auto count = std::make_shared<LoginCount>();
  ConnectLogin(answer.LocalUserId, count);
  count->waitsForConnect = !IncrementLoginStat();
}

void EOSLogin::ConnectLogin(const std::string& epicAccountId, std::shared_ptr<LoginCount> count) {
  const Handle<EOSLogin> self(this);
  OnlineServices::Current().StartConnectLoginWithEpicAccount(
      epicAccountId, [self, epicAccountId, count = std::move(count)](const EosConnectAnswer& answer) {
        if (EOSLogin* login = self.Get()) login->OnConnectLogin(epicAccountId, answer, *count);
      });
}

void EOSLogin::OnConnectLogin(const std::string& epicAccountId, const EosConnectAnswer& answer, LoginCount& count) {
  if (answer.ResultCode == EosResult::Success) {
    Log::Info("Connect Login Successful. " + Bracketed(answer.ResultCode));
    if (std::exchange(count.waitsForConnect, false)) IncrementLoginStat();
    storeManager = OnlineServices::Current().GetOrCreateStoreManager();
    if (storeManager) storeManager->QueryOffers();
    OnEOSLoginSuccess.Raise();
  } else if (answer.ResultCode == EosResult::InvalidUser) {
    CreateConnectUserAndReconnect(answer.ContinuanceToken, epicAccountId);
  }
}

void EOSLogin::CreateConnectUserAndReconnect(const std::string& continuanceToken, const std::string& epicAccountId) {
  const Handle<EOSLogin> self(this);
  OnlineServices::Current().CreateConnectUserWithContinuanceToken(continuanceToken, [self, epicAccountId] {
    if (!self) return;
    Log::Info("Creating new connect user");
    OnlineServices::Current().StartConnectLoginWithEpicAccount(epicAccountId, [](const EosConnectAnswer&) {});
  });
}

bool EOSLogin::IncrementLoginStat() {
  OnlineServices& services = OnlineServices::Current();
  const std::string user = services.GetProductUserId();
  if (user.empty()) return false;
  services.IngestStat(kLoginStat, 1, user, user, [](EosResult result) {
    Log::Info("Stat ingest result: " + std::string(NameOf(result)));
  });
  return true;
}

}  // namespace tuvari
