/*
 * Answers login, statistics and store calls locally: a call is recorded, its result is taken from
 * the configurable answers, and its callback is posted through Answer for a later main-thread
 * turn. A successful connect login sets the product user id that IngestStat requires, so
 * statistics sent before that answer has run are refused. The store manager is made on first
 * request and shares the services' alive flag. Without a current engine the callbacks are dropped.
 */
#include "services/stand_in_online_services.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace tuvari {

// Shared with the interface, so it may outlive the services: it reaches them
// only while they live, and its answers only run while it lives.
class StandInOnlineServices::Store final : public OnlineStoreManager, public std::enable_shared_from_this<Store> {
 public:
  Store(StandInOnlineServices& owner, std::shared_ptr<bool> ownerAlive)
      : owner_(&owner), ownerAlive_(std::move(ownerAlive)) {}

  void QueryOffers() override {
    if (!*ownerAlive_) return;
    owner_->calls.push_back("QueryOffers");
    // The catalogue is copied when the query is made, so a later change to it shows only after
    // another query. The offers are stored before the event is raised, so a handler that reads
    // GetCatalogOffers already sees them.
    AnswerLater([offers = owner_->answers.catalogue](Store& store) {
      store.offers_ = offers;
      store.OnQuerryOfferComplete.Raise(true);
    });
  }
  std::vector<StoreOffer> GetCatalogOffers() const override { return offers_; }
  void StartPurchase(int catalogIndex) override {
    if (!*ownerAlive_) return;
    owner_->calls.push_back("Checkout " + std::to_string(catalogIndex));
    // Searches the offers last delivered, not the catalogue, so a checkout made before the first
    // query is answered fails for every index. With the default catalogue delivered, index 4 is
    // known and 5 is not, and a known one is paid only when purchasesGoThrough is set.
    const bool known = std::ranges::any_of(offers_, [catalogIndex](const StoreOffer& o) {
      return o.ServerIndex == catalogIndex;
    });
    const bool paid = known && owner_->answers.purchasesGoThrough;
    AnswerLater([paid](Store& store) { store.OnPurchaseResult.Raise(paid); });
  }

 private:
  void AnswerLater(std::function<void(Store&)> call) {
    // The weak reference keeps a pending answer from prolonging the store's life. It works because
    // GetOrCreateStoreManager makes the store with make_shared; callbacks receive the locked store
    // instead of capturing this.
    owner_->Answer([weak = weak_from_this(), call = std::move(call)] {
      if (const std::shared_ptr<Store> store = weak.lock()) call(*store);
    });
  }

  // May be dereferenced only while *ownerAlive_ is true; the flag is shared so that it can still
  // be read after the owner is gone.
  StandInOnlineServices* owner_;
  std::shared_ptr<bool> ownerAlive_;
  std::vector<StoreOffer> offers_;
};

StandInOnlineServices::StandInOnlineServices() = default;

StandInOnlineServices::~StandInOnlineServices() { *alive_ = false; }

std::vector<StoreOffer> StandInOnlineServices::DefaultCatalogue() {
  return {
      {0, "helmets_pack_2", "USD", 99},     {1, "helmets_pack_5", "USD", 199},
      {2, "helmets_pack_15", "USD", 499},   {3, "helmets_pack_50", "USD", 1499},
      {4, "helmets_pack_100", "USD", 2499},
  };
}

EosAuthAnswer StandInOnlineServices::AuthAnswer(EosResult result) {
  // A success carries the account id and no token; any other result carries the continuance token
  // and no account id.
  if (result == EosResult::Success) return {result, kEpicAccountId, ""};
  return {result, "", kContinuanceToken};
}

void StandInOnlineServices::StartPersistantLogin(AuthCallback done) {
  calls.push_back("PersistentLogin");
  Answer([done = std::move(done), answer = AuthAnswer(answers.persistentLogin)] {
    if (done) done(answer);
  });
}

void StandInOnlineServices::StartLoginWithLoginTypeAndToken(LoginCredentialType type, std::string id,
                                                            std::string /*token*/, AuthCallback done) {
  calls.push_back(std::string(type == LoginCredentialType::AccountPortal ? "Login AccountPortal " : "Login ") + id);
  // The accountPortalLogin answer is used for every credential type, not just the portal.
  Answer([done = std::move(done), answer = AuthAnswer(answers.accountPortalLogin)] {
    if (done) done(answer);
  });
}

void StandInOnlineServices::StartConnectLoginWithEpicAccount(std::string epicAccountId, ConnectCallback done) {
  calls.push_back("ConnectLogin " + epicAccountId);
  // A scripted answer overrides this default, even for an empty account id. With InvalidUser and
  // then Success queued, the first login gets a continuance token, the second succeeds, and the
  // third falls back to this line.
  EosResult result = epicAccountId.empty() ? EosResult::InvalidParameters : EosResult::Success;
  if (!answers.connectLogins.empty()) {
    result = answers.connectLogins.front();
    answers.connectLogins.pop_front();
  }
  EosConnectAnswer answer{result, result == EosResult::InvalidUser ? kContinuanceToken : ""};
  Answer([this, done = std::move(done), answer] {
    // Set before done runs, so the callback can already read the id through GetProductUserId. A
    // failed login leaves an earlier id in place.
    if (answer.ResultCode == EosResult::Success) productUserId_ = kProductUserId;
    if (done) done(answer);
  });
}

void StandInOnlineServices::CreateConnectUserWithContinuanceToken(std::string /*continuanceToken*/,
                                                                  std::function<void()> done) {
  calls.push_back("CreateConnectUser");
  Answer([done = std::move(done)] {
    if (done) done();
  });
}

void StandInOnlineServices::IngestStat(std::string statName, int amount, std::string localUserId,
                                       std::string targetUserId, std::function<void(EosResult)> done) {
  calls.push_back("IngestStat " + statName + " " + std::to_string(amount) + " " + targetUserId);
  // The test for an empty id is needed because productUserId_ is empty until a connect login
  // succeeds, and two empty ids would otherwise match.
  const bool known = !localUserId.empty() && localUserId == productUserId_ && targetUserId == localUserId;
  // The total changes at once, ahead of the callback.
  if (known) stats[statName] += amount;
  Answer([done = std::move(done), known] {
    if (done) done(known ? EosResult::Success : EosResult::InvalidUser);
  });
}

std::shared_ptr<OnlineStoreManager> StandInOnlineServices::GetOrCreateStoreManager() {
  if (!store_) store_ = std::make_shared<Store>(*this, alive_);
  return store_;
}

int StandInOnlineServices::CountCalls(std::string_view prefix) const {
  return static_cast<int>(std::ranges::count_if(calls, [prefix](const std::string& c) { return c.starts_with(prefix); }));
}

void StandInOnlineServices::Answer(std::function<void()> call) {
  Engine* engine = Engine::Current();
  if (!engine) return;
  engine->Post([alive = alive_, call = std::move(call)] {
    // Some of these calls capture the services by this, so the flag has to be tested before they
    // run.
    if (*alive) call();
  });
}

}  // namespace tuvari
