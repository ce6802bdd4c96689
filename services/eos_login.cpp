/*
 * Runs a login as a chain of asynchronous steps in which each callback starts the next. The
 * persistent login comes first and, if it fails, the portal login; success in either leads to
 * HandleOnAuthSucceded, which starts the connect login and the chain's login count. A failed
 * portal login instead creates a connect user from the continuance token and reconnects. The count
 * travels through the callbacks as a shared pointer, and counts that cannot be sent yet gather in
 * countsLeftWaiting_ until a later connect answer finds a product user.
 */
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
  // Keeps the object across scene loads, so that an answer arriving after a scene change still
  // finds it.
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
  // No account login: this chain has no count of its own.
  CreateConnectUserAndReconnect(answer.ContinuanceToken, answer.LocalUserId, nullptr);
}

// The count goes out at once, without waiting for the connect login started
// just before it. Only when the services know no product user yet (a cold
// start) would it go out for nobody; then this chain's own connect login sends it.
void EOSLogin::HandleOnAuthSucceded(const EosAuthAnswer& answer) {
  Log::Info("EOS LOGGED with token " + Bracketed(answer.ResultCode));
  auto count = std::make_shared<LoginCount>();
  // The connect login starts before the flag below is set, which relies on answers arriving later.
  // An answer delivered inside this call would read the flag as false and leave the count unsent.
  ConnectLogin(answer.LocalUserId, count);
  count->waitsForConnect = !IncrementLoginStat();
}

void EOSLogin::ConnectLogin(const std::string& epicAccountId, SharedCount count) {
  const Handle<EOSLogin> self(this);
  OnlineServices::Current().StartConnectLoginWithEpicAccount(
      epicAccountId, [self, epicAccountId, count = std::move(count)](const EosConnectAnswer& answer) {
        if (EOSLogin* login = self.Get()) login->OnConnectLogin(epicAccountId, answer, count);
      });
}

// The count is never null here: the one route in starts at HandleOnAuthSucceded, which creates it.
void EOSLogin::OnConnectLogin(const std::string& epicAccountId, const EosConnectAnswer& answer,
                              const SharedCount& count) {
  if (answer.ResultCode == EosResult::Success) {
    Log::Info("Connect Login Successful. " + Bracketed(answer.ResultCode));
    // Reading and clearing the flag in one step keeps a count from being sent twice.
    if (std::exchange(count->waitsForConnect, false)) IncrementLoginStat();
    SendCountsLeftWaiting();
    storeManager = OnlineServices::Current().GetOrCreateStoreManager();
    if (storeManager) storeManager->QueryOffers();
    // Raised last, so listeners find storeManager already assigned; the offers themselves may
    // still be on their way.
    OnEOSLoginSuccess.Raise();
  } else if (answer.ResultCode == EosResult::InvalidUser) {
    CreateConnectUserAndReconnect(answer.ContinuanceToken, epicAccountId, count);
  } else {
    StopWaitingForConnect(count);
  }
}

// Reached with a null count after a failed portal login, and with the chain's own count when a
// connect login answers InvalidUser.
void EOSLogin::CreateConnectUserAndReconnect(const std::string& continuanceToken, const std::string& epicAccountId,
                                             SharedCount count) {
  const Handle<EOSLogin> self(this);
  OnlineServices::Current().CreateConnectUserWithContinuanceToken(
      continuanceToken, [self, epicAccountId, count = std::move(count)] {
        if (EOSLogin* login = self.Get()) login->Reconnect(epicAccountId, count);
      });
}

void EOSLogin::Reconnect(const std::string& epicAccountId, SharedCount count) {
  Log::Info("Creating new connect user");
  const Handle<EOSLogin> self(this);
  // The answer goes to StopWaitingForConnect and not to OnConnectLogin, so a second InvalidUser
  // cannot start another round of creating and reconnecting.
  OnlineServices::Current().StartConnectLoginWithEpicAccount(
      epicAccountId, [self, count = std::move(count)](const EosConnectAnswer&) {
        if (EOSLogin* login = self.Get()) login->StopWaitingForConnect(count);
      });
}

void EOSLogin::StopWaitingForConnect(const SharedCount& count) {
  // Parked before the send below, so the count goes out at once if a product user is already
  // known. A null count adds nothing but still lets parked ones go.
  if (count && count->waitsForConnect) countsLeftWaiting_.push_back(count);
  SendCountsLeftWaiting();
}

// Product users become known through connect answers, so each answer tries these.
void EOSLogin::SendCountsLeftWaiting() {
  // This test must come before the list is emptied, or the waiting counts would be lost.
  if (countsLeftWaiting_.empty() || OnlineServices::Current().GetProductUserId().empty()) return;
  // The list is taken out of the member first, so the loop runs over its own copy. Two parked
  // chains give two increments of 1.
  for (const SharedCount& count : std::exchange(countsLeftWaiting_, {}))
    if (std::exchange(count->waitsForConnect, false)) IncrementLoginStat();
}

bool EOSLogin::IncrementLoginStat() {
  OnlineServices& services = OnlineServices::Current();
  const std::string user = services.GetProductUserId();
  if (user.empty()) return false;
  // The result is only logged, so true from this method means the stat was handed over, not that
  // it was accepted.
  services.IngestStat(kLoginStat, 1, user, user, [](EosResult result) {
    Log::Info("Stat ingest result: " + std::string(NameOf(result)));
  });
  return true;
}

}  // namespace tuvari
