#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "services/eos_login.h"
#include "services/stand_in_online_services.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

using Calls = std::vector<std::string>;

const std::string kAccount = StandInOnlineServices::kEpicAccountId;
const std::string kProductUser = StandInOnlineServices::kProductUserId;

// The device stand-in with a launcher that hands over a login.
class LauncherStandIn : public StandInOnlineServices {
 public:
  LauncherArguments GetCommandLineArgsFromEpicLauncher() const override { return {"bird@example.com", "hunter2-pass"}; }
};

class EOSLoginTest : public testing::ServicesTest {
 protected:
  // The reference is taken before the pointer is moved away; moving a unique_ptr leaves the object
  // where it is, so it stays usable. OnlineServices owns the object from then on, so neither the
  // reference nor stand should be used after another Install.
  template <class Services = StandInOnlineServices>
  Services& Install() {
    auto services = std::make_unique<Services>();
    Services& ref = *services;
    OnlineServices::Install(std::move(services));
    stand = &ref;
    return ref;
  }
  EOSLogin* StartLogin() {
    EOSLogin* login = engine.CreateObject("EOS")->AddComponent<EOSLogin>();
    // Added before any frame runs, so the event can't be missed. The handler stays on the static
    // event: a second StartLogin without a Clear in between would count each success twice.
    EOSLogin::OnEOSLoginSuccess.Add([this] { ++successes; });
    engine.StepFrames(6);
    return login;
  }
  // Counts lines that equal the text in full; a line that merely contains it adds nothing.
  int Lines(const std::string& text) {
    int n = 0;
    for (const std::string& line : testing::LogTexts()) n += line == text;
    return n;
  }

  StandInOnlineServices* stand = nullptr;
  int successes = 0;
};

TEST_F(EOSLoginTest, APersistentLoginCountsOnceQueriesTheOffersAndAnnouncesIt) {
  Install();
  EOSLogin* login = StartLogin();
  // The connect login has to come before the ingest, because it supplies the product user that the
  // count is booked on.
  EXPECT_EQ(stand->calls, (Calls{"PersistentLogin", "ConnectLogin " + kAccount,
                                 "IngestStat login_count 1 " + kProductUser, "QueryOffers"}));
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(stand->stats["login_count"], 1);
  ASSERT_NE(login->storeManager, nullptr);
  EXPECT_EQ(login->storeManager->GetCatalogOffers().size(), 5u);
  EXPECT_EQ(testing::LogTexts(), (Calls{"EOS LOGGED with token [Success]", "Connect Login Successful. [Success]",
                                        "Stat ingest result: Success"}));
  EXPECT_EQ(login->GetGameObject().GetScene(), &engine.Scenes().GetPersistentScene()) << "kept across scene loads";
}

TEST_F(EOSLoginTest, TheLoginChainsByTheServicesAnswers) {
  // One row of the chain table. The connects answers are used up in order, one for each connect
  // login, and with none left the connect login of a known account succeeds.
  struct ChainCase {
    const char* name;
    EosResult persistent;
    EosResult portal;
    std::deque<EosResult> connects;
    Calls calls;
    int successes;
    int ingested;
    std::vector<std::string> lines;
  };
  // In the second row the reconnect after creating the user still counts the login, but it neither
  // queries offers nor raises the event, hence 0 successes with 1 ingested. In the last row no
  // account was ever obtained, so the reconnect goes out with an empty account and nothing is
  // counted.
  const ChainCase cases[] = {
      {"persistent fails, account portal succeeds", EosResult::NoConnection, EosResult::Success, {},
       {"PersistentLogin", "Login AccountPortal ", "ConnectLogin " + kAccount, "IngestStat login_count 1 " + kProductUser,
        "QueryOffers"},
       1, 1,
       {"Failed to login with Persistent token [NoConnection]", "EOS LOGGED with token [Success]",
        "Connect Login Successful. [Success]", "Stat ingest result: Success"}},
      {"connect user does not exist yet", EosResult::Success, EosResult::Success, {EosResult::InvalidUser},
       {"PersistentLogin", "ConnectLogin " + kAccount, "CreateConnectUser", "ConnectLogin " + kAccount,
        "IngestStat login_count 1 " + kProductUser},
       0, 1,
       {"EOS LOGGED with token [Success]", "Creating new connect user", "Stat ingest result: Success"}},
      {"connect refused", EosResult::Success, EosResult::Success, {EosResult::AccessDenied},
       {"PersistentLogin", "ConnectLogin " + kAccount}, 0, 0, {"EOS LOGGED with token [Success]"}},
      {"every login fails", EosResult::InvalidAuth, EosResult::Canceled, {},
       {"PersistentLogin", "Login AccountPortal ", "CreateConnectUser", "ConnectLogin "},
       0, 0,
       {"Failed to login with Persistent token [InvalidAuth]", "Creating new connect user"}},
  };
  for (const ChainCase& c : cases) {
    // History, counter and static event all carry over from the row before. Without the Clear, the
    // old handler would also raise successes and a single login would count as two.
    Log::ClearHistory();
    successes = 0;
    EOSLogin::OnEOSLoginSuccess.Clear();
    StandInOnlineServices& services = Install();
    services.answers.persistentLogin = c.persistent;
    services.answers.accountPortalLogin = c.portal;
    services.answers.connectLogins = c.connects;
    EOSLogin* login = StartLogin();
    EXPECT_EQ(services.calls, c.calls) << c.name;
    EXPECT_EQ(successes, c.successes) << c.name;
    EXPECT_EQ(services.stats["login_count"], c.ingested) << c.name;
    EXPECT_EQ(testing::LogTexts(), c.lines) << c.name;
    // The store manager is expected only where the offers were queried, which are the same rows
    // that raise the event.
    EXPECT_EQ(login->storeManager != nullptr, c.successes > 0) << c.name;
    engine.Destroy(&login->GetGameObject());
    // Lets the destruction take effect before the next row installs new services.
    engine.Step();
  }
}

TEST_F(EOSLoginTest, EachLoginCallRunsItsOwnChain) {
  Install();
  EOSLogin* login = StartLogin();
  // Drops the first chain's calls so that the list below holds the second chain alone. The event
  // counter is not reset, so it reaches 2.
  stand->calls.clear();
  login->Login();  // the store panel, before a purchase
  engine.StepFrames(6);
  // The product user is known now, so the count goes out right after the auth login.
  EXPECT_EQ(stand->calls, (Calls{"PersistentLogin", "ConnectLogin " + kAccount,
                                 "IngestStat login_count 1 " + kProductUser, "QueryOffers"}));
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(stand->stats["login_count"], 2);
  EXPECT_EQ(Lines("Connect Login Successful. [Success]"), 2);
}

// No frame runs between adding the component and calling Login, so the component's own chain and
// this one are under way together. The expected list shows them advancing in turn, step by step.
TEST_F(EOSLoginTest, TwoChainsOverlappingOnAColdStartEachCountOnce) {
  Install();
  EOSLogin* login = engine.CreateObject("EOS")->AddComponent<EOSLogin>();
  EOSLogin::OnEOSLoginSuccess.Add([this] { ++successes; });
  login->Login();  // the store panel's, while the start's is about to begin
  engine.StepFrames(6);
  // Both account logins came before the first connect answer: no product user was known to either.
  EXPECT_EQ(stand->calls, (Calls{"PersistentLogin", "PersistentLogin", "ConnectLogin " + kAccount,
                                 "ConnectLogin " + kAccount, "IngestStat login_count 1 " + kProductUser,
                                 "QueryOffers", "IngestStat login_count 1 " + kProductUser, "QueryOffers"}));
  EXPECT_EQ(stand->stats["login_count"], 2);
  EXPECT_EQ(Lines("Stat ingest result: Success"), 2);
  EXPECT_EQ(successes, 2);
}

// On a cold start a chain's count waits for its connect login; however that
// ends, the chain counts once, and never for nobody.
TEST_F(EOSLoginTest, AColdStartChainCountsOnceHoweverItsConnectLoginEnds) {
  struct Case {
    const char* name;
    std::deque<EosResult> connects;
    int chains;      // started together at launch
    int firstCount;  // once those chains have ended
  };
  // In the second row one chain takes InvalidUser and the other Success; the reconnect then finds
  // the queue empty and succeeds, so both count. In the third row the reconnect takes
  // AccessDenied, so nothing is counted yet.
  const Case cases[] = {
      {"the reconnect after creating the user", {EosResult::InvalidUser}, 1, 1},
      {"one chain creates the user while the other connects", {EosResult::InvalidUser, EosResult::Success}, 2, 2},
      {"the reconnect fails as well", {EosResult::InvalidUser, EosResult::AccessDenied}, 1, 0},
      {"the connect login is refused", {EosResult::AccessDenied}, 1, 0},
      {"both chains refused", {EosResult::AccessDenied, EosResult::TimedOut}, 2, 0},
  };
  for (const Case& c : cases) {
    StandInOnlineServices& services = Install();
    services.answers.connectLogins = c.connects;
    EOSLogin* login = engine.CreateObject("EOS")->AddComponent<EOSLogin>();
    // Starts at 1 because the component begins one chain by itself; two chains need one extra
    // call.
    for (int i = 1; i < c.chains; ++i) login->Login();
    engine.StepFrames(8);
    EXPECT_EQ(services.stats["login_count"], c.firstCount) << c.name;
    login->Login();  // the store panel's, once the connect login works
    engine.StepFrames(8);
    // Counts held back by a failed connect login go out with this one. With both chains refused
    // the total goes from 0 to 3: two waiting counts and the new one.
    EXPECT_EQ(services.stats["login_count"], c.chains + 1) << c.name << ": every chain counted once";
    EXPECT_EQ(services.CountCalls("IngestStat login_count 1 " + kProductUser), c.chains + 1) << c.name;
    // The bare name and the full line give the same number, so no ingest went out with a different
    // or empty product user.
    EXPECT_EQ(services.CountCalls("IngestStat"), c.chains + 1) << c.name << ": nothing sent for nobody";
    engine.Destroy(&login->GetGameObject());
    engine.Step();
  }
}

TEST_F(EOSLoginTest, TheLauncherPasswordIsHandedOnAndNeverShown) {
  LauncherStandIn& services = Install<LauncherStandIn>();
  // A failed persistent login sends the chain to the account portal, which is where the launcher's
  // arguments are used.
  services.answers.persistentLogin = EosResult::NotFound;
  StartLogin();
  EXPECT_EQ(services.CountCalls("Login AccountPortal bird@example.com"), 1);
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(testing::LogNeverShows("hunter2-pass"));
  for (const std::string& call : services.calls) EXPECT_EQ(call.find("hunter2-pass"), std::string::npos);
}

TEST_F(EOSLoginTest, ALoginObjectGoneBeforeTheAnswersIsLeftAlone) {
  Install();
  EOSLogin* login = engine.CreateObject("EOS")->AddComponent<EOSLogin>();
  login->Login();
  // The request is already out when its owner disappears. The answer that arrives later must not
  // touch the component, so no connect login and no log line may follow.
  engine.DestroyImmediate(login);
  engine.StepFrames(6);
  EXPECT_EQ(stand->calls, Calls{"PersistentLogin"});
  EXPECT_TRUE(testing::LogTexts().empty());
}

TEST_F(EOSLoginTest, TheDeviceStoreChecksOutWithoutAPurchase) {
  StandInOnlineServices& services = Install();
  // The test holds its own share of the store, which keeps it alive when the services are removed
  // at the end.
  std::shared_ptr<OnlineStoreManager> store = services.GetOrCreateStoreManager();
  std::vector<bool> results;
  store->OnPurchaseResult.Add([&](bool paid) { results.push_back(paid); });
  int queries = 0;
  store->OnQuerryOfferComplete.Add([&](bool) { ++queries; });
  EXPECT_TRUE(store->GetCatalogOffers().empty()) << "nothing before the query";
  store->QueryOffers();
  engine.Step();
  EXPECT_EQ(queries, 1);
  const std::vector<StoreOffer> offers = store->GetCatalogOffers();
  ASSERT_EQ(offers.size(), 5u);
  EXPECT_EQ(offers[3].Id, "helmets_pack_50");
  EXPECT_EQ(offers[3].ServerIndex, 3);

  store->StartPurchase(3);
  // This purchase is answered before payments are switched on, so it fails. Of the next two, offer
  // 4 is the last of five and goes through, while 9 is not in the catalogue and fails.
  engine.Step();
  services.answers.purchasesGoThrough = true;
  store->StartPurchase(4);
  store->StartPurchase(9);
  engine.Step();
  EXPECT_EQ(results, (std::vector<bool>{false, true, false})) << "paid only when payment can be taken, for a known offer";

  OnlineServices::Install(nullptr);  // the services go while the interface keeps the store
  store->StartPurchase(4);
  engine.Step();
  // With the services gone a purchase gives no result at all, not even a failed one, so the count
  // stays at 3.
  EXPECT_EQ(results.size(), 3u);
}

}  // namespace
}  // namespace tuvari
