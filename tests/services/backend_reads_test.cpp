#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "services/api_key_fetcher.h"
#include "services/api_manager.h"
#include "services/purchase_button_handler.h"
#include "services/store_replies.h"
#include "services/vendor.h"
#include "services_fixture.h"
#include "tests/engine/net/test_https_server.h"

namespace tuvari {
namespace {

using testing::CannedReply;
using Package = ApiManager::Package;

const std::string kDeviceId = "dev-4c1e-77";

TEST(StoreRepliesTest, PackageMembersReadByTheirTypeRules) {
  struct PackageCase {
    const char* name;
    const char* element;
    Package expected;
  };
  const PackageCase cases[] = {
      {"full",
       R"({"package_id":"package_gems_500","gems":500,"feathers":1000,"usd_price_in_cents":499,"title":"Sack",)"
       R"("description":"Gems","featured":true})",
       {"package_gems_500", 500, 1000, 499, "Sack", "Gems", true}},
      {"fractions truncate, missing boolean false", R"({"package_id":"p","usd_price_in_cents":499.9,"gems":-2.5})",
       {"p", -2, 0, 499, std::nullopt, std::nullopt, false}},
      {"null texts read as null", R"({"package_id":null,"title":null,"featured":false})",
       {std::nullopt, 0, 0, 0, std::nullopt, std::nullopt, false}},
      {"not an object: every member missing", R"(7)", {}},
  };
  for (const PackageCase& c : cases) {
    const Package p = StoreReplies::ReadPackage(*Json::Parse(c.element));
    const Package& e = c.expected;
    EXPECT_EQ(p.package_id, e.package_id) << c.name;
    EXPECT_EQ(p.gems, e.gems) << c.name;
    EXPECT_EQ(p.feathers, e.feathers) << c.name;
    EXPECT_EQ(p.usd_price_in_cents, e.usd_price_in_cents) << c.name;
    EXPECT_EQ(p.title, e.title) << c.name;
    EXPECT_EQ(p.description, e.description) << c.name;
    EXPECT_EQ(p.featured, e.featured) << c.name;
  }
}

TEST(StoreRepliesTest, RepliesThatAreNotWhatTheReaderNeeds) {
  for (const char* reply : {"{}", "\"[]\"", "[1,", "", "null"})
    EXPECT_THROW(StoreReplies::ReadPackages(reply), std::runtime_error) << reply;
  EXPECT_EQ(StoreReplies::ReadPackages("[{},{}]").size(), 2u);

  EXPECT_EQ(StoreReplies::ReadPurchasePass(R"({"status":"paid"})").status, "paid");
  EXPECT_EQ(StoreReplies::ReadPurchasePass(R"({"state":"paid"})").status, std::nullopt);
  EXPECT_EQ(StoreReplies::ReadPurchasePass(R"(["paid"])").status, std::nullopt);
  EXPECT_THROW(StoreReplies::ReadPurchasePass("paid"), std::runtime_error);

  const StoreReplies::Invoice invoice =
      StoreReplies::ReadInvoice(R"({"invoice_link":"https://pay.example/i/1","payload":"inv-1"})");
  EXPECT_EQ(invoice.invoice_link, "https://pay.example/i/1");
  EXPECT_EQ(invoice.payload, "inv-1");
  for (const char* reply : {R"({"payload":"inv-1"})", R"({"invoice_link":null})", "<html>", ""})
    EXPECT_EQ(StoreReplies::ReadInvoice(reply).invoice_link, "") << reply;
}

TEST(StoreRepliesTest, TheVerificationPayloadIsOnePathSegment) {
  EXPECT_EQ(ApiManager::PurchaseVerifyPath("inv-1_a.b~c"), "api/v1/purchases/verify/inv-1_a.b~c");
  EXPECT_EQ(ApiManager::PurchaseVerifyPath("../users?x=1#f"), "api/v1/purchases/verify/..%2Fusers%3Fx%3D1%23f");
  EXPECT_EQ(ApiManager::PurchaseVerifyPath("a b+c/=="), "api/v1/purchases/verify/a%20b%2Bc%2F%3D%3D");
  EXPECT_EQ(ApiManager::PurchaseVerifyPath(".."), "api/v1/purchases/verify/%2E%2E");
  EXPECT_EQ(ApiManager::PurchaseVerifyPath("."), "api/v1/purchases/verify/%2E");
}

// The backend client against the local HTTPS server, pinned to its certificate.
class BackendReadsTest : public testing::ServicesTest {
 protected:
  BackendReadsTest() {
    Settings::Install(testing::BackendSettings(server.Url("/"), server.Certificate().Sha256Hex()));
    Profile()._DeviceID = kDeviceId;
    GameObject* services = engine.CreateObject("Services");
    services->AddComponent<APIKeyFetcher>();
    services->AddComponent<Vendor>();
    api = services->AddComponent<ApiManager>();
    engine.Step();
    Log::ClearHistory();
  }

  void Reply(int status, const std::string& reason, const std::string& body) {
    server.SetReply(CannedReply{status, reason, {}, ToBytes(body), false});
  }
  template <class T>
  void Run(const Task<T>& task) {
    ASSERT_TRUE(testing::StepUntilCompleted(engine, task));
  }
  testing::ReceivedRequest LastRequest() {
    EXPECT_FALSE(server.Requests().empty());
    return server.Requests().empty() ? testing::ReceivedRequest{} : server.Requests().back();
  }
  // The request's own headers (the client adds "Host" and "Accept" before them).
  static std::vector<std::pair<std::string, std::string>> OwnHeaders(const testing::ReceivedRequest& request) {
    std::vector<std::pair<std::string, std::string>> own;
    for (const HttpHeader& h : request.headers)
      if (h.name == "Content-Type" || h.name.starts_with("X-")) own.emplace_back(h.name, h.value);
    return own;
  }

  testing::TestHttpsServer server;
  ApiManager* api = nullptr;
};

TEST_F(BackendReadsTest, TheConfigurationIsAPinnedGetWithTheDeviceId) {
  const std::string body = R"({"economy_item":{"forth_upgrade_bird":40,"fifth_upgrade_bird":55.7}})";
  Reply(200, "OK", body);
  const Task<bool> fetch = api->FetchConfig();
  Run(fetch);
  EXPECT_TRUE(fetch.GetResult());
  const testing::ReceivedRequest request = LastRequest();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.target, "/api/v1/config");
  EXPECT_EQ(OwnHeaders(request), (std::vector<std::pair<std::string, std::string>>{{"X-Id", kDeviceId}}));
  EXPECT_EQ(api->GetConfigValueInt("economy_item", "forth_upgrade_bird"), 40);
  EXPECT_EQ(api->GetConfigValueInt("economy_item", "fifth_upgrade_bird"), 55);
  EXPECT_EQ(api->GetConfigValueInt("economy_item", "sixth_upgrade_bird"), 0);
  EXPECT_EQ(api->GetConfigValueInt("energy", "forth_upgrade_bird"), 0);
  EXPECT_TRUE(testing::LogNeverShows("forth_upgrade_bird"));
  EXPECT_TRUE(testing::LogNeverShows(kDeviceId));
}

TEST_F(BackendReadsTest, AFailedOrMalformedConfigurationKeepsTheOldValues) {
  api->configValues = *Json::Parse(R"({"economy_item":{"first_upgrade_bird":10}})");
  struct ConfigCase {
    const char* name;
    int status;
    const char* reason;
    std::string body;
    std::string pin;
    bool faulted;
    std::string errorLine;
  };
  const std::string right = server.Certificate().Sha256Hex();
  const ConfigCase cases[] = {
      {"server error", 500, "Internal Server Error", "{}", right, false,
       "Error fetching config: HTTP/1.1 500 Internal Server Error"},
      {"not json", 200, "OK", "<html>oops</html>", right, true, ""},
      {"foreign certificate", 200, "OK", R"({"economy_item":{}})", std::string(64, 'a'), false,
       "Error fetching config: "},
  };
  for (const ConfigCase& c : cases) {
    Log::ClearHistory();
    BackendRequests::trustedPublicKeyHash = c.pin;
    Reply(c.status, c.reason, c.body);
    const Task<bool> fetch = api->FetchConfig();
    Run(fetch);
    EXPECT_EQ(fetch.IsFaulted(), c.faulted) << c.name;
    if (!c.faulted) {
      EXPECT_FALSE(fetch.GetResult()) << c.name;
    }
    if (!c.errorLine.empty()) {
      EXPECT_TRUE(testing::LoggedStarting(LogType::Error, c.errorLine)) << c.name;
    }
    EXPECT_EQ(api->GetConfigValueInt("economy_item", "first_upgrade_bird"), 10) << c.name;
  }
  EXPECT_TRUE(testing::Logged(LogType::Error, "Public key hash does not match!"));
}

TEST_F(BackendReadsTest, PackagesReplaceTheListOnlyWhenTheReplyReads) {
  Reply(200, "OK", R"([{"package_id":"a","gems":100},{"package_id":"b","gems":500,"featured":true}])");
  Run(api->FetchPackages());
  EXPECT_EQ(LastRequest().target, "/api/v1/packages");
  ASSERT_EQ(api->GetStoredPackages().size(), 2u);
  EXPECT_EQ(api->GetStoredPackages()[1].package_id, "b");
  EXPECT_TRUE(api->GetStoredPackages()[1].featured);

  Reply(503, "Service Unavailable", "[]");
  Run(api->FetchPackages());
  EXPECT_TRUE(testing::Logged(LogType::Error, "Error fetching packages: HTTP/1.1 503 Service Unavailable"));
  EXPECT_EQ(api->GetStoredPackages().size(), 2u) << "an HTTP error keeps the list";

  Reply(200, "OK", R"({"packages":[]})");
  const Task<void> malformed = api->FetchPackages();
  Run(malformed);
  EXPECT_TRUE(malformed.IsFaulted());
  EXPECT_EQ(api->GetStoredPackages().size(), 2u) << "a reply that is not an array loses nothing";

  Reply(200, "OK", "[]");
  Run(api->FetchPackages());
  EXPECT_TRUE(api->GetStoredPackages().empty()) << "[] clears the list";
}

TEST_F(BackendReadsTest, PurchaseVerificationAnswersTheStatusOrNothing) {
  Reply(200, "OK", R"({"status":"paid","amount":500})");
  const Task<std::optional<std::string>> paid = api->ConfirmPurchase("inv/42?");
  Run(paid);
  EXPECT_EQ(paid.GetResult(), "paid");
  const testing::ReceivedRequest request = LastRequest();
  EXPECT_EQ(request.target, "/api/v1/purchases/verify/inv%2F42%3F");
  EXPECT_EQ(OwnHeaders(request), (std::vector<std::pair<std::string, std::string>>{
                                     {"Content-Type", "application/json"}, {"X-Id", kDeviceId}}));
  EXPECT_TRUE(testing::Logged(LogType::Info, "Response status: paid"));
  EXPECT_TRUE(testing::LogNeverShows("amount"));

  Reply(404, "Not Found", R"({"status":"paid"})");
  const Task<std::optional<std::string>> missing = api->ConfirmPurchase("inv-43");
  Run(missing);
  EXPECT_EQ(missing.GetResult(), std::nullopt);
  EXPECT_TRUE(testing::Logged(LogType::Error, "Error confirming purchase: 404 - HTTP/1.1 404 Not Found"));

  Reply(200, "OK", "paid");
  const Task<std::optional<std::string>> unreadable = api->ConfirmPurchase("inv-44");
  Run(unreadable);
  EXPECT_TRUE(unreadable.IsFaulted());
}

TEST_F(BackendReadsTest, APaidVerificationShowsTheGemsAndRereadsTheUser) {
  Reply(200, "OK", R"({"status":"paid"})");
  GameObject* gotGems = engine.CreateObject("GotGems");
  gotGems->SetActive(false);
  auto* handler = engine.CreateObject("BuyGems")->AddComponent<PurchaseButtonHandler>();
  handler->_GotGems = gotGems;
  handler->HandleInvoiceReply(R"({"invoice_link":"https://pay.example/i/7","payload":"inv-7"})");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!testing::Logged(LogType::Info, "Purchase confirmed!") && std::chrono::steady_clock::now() < deadline) {
    engine.Step();
    BackendHttp().WaitForActivity(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(gotGems->ActiveSelf());
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests().front().target, "/api/v1/purchases/verify/inv-7");
}

TEST_F(BackendReadsTest, OnThisBuildTheInvoiceIsEmptyAndNothingIsSent) {
  const Task<std::string> invoice = api->GeneratePaymentInvoice("player-1", "package_gems_500");
  ASSERT_TRUE(invoice.IsCompleted());
  EXPECT_EQ(invoice.GetResult(), "");
  engine.StepFrames(3);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(api->configValues.has_value());
  EXPECT_TRUE(api->GetStoredPackages().empty());
}

}  // namespace
}  // namespace tuvari
