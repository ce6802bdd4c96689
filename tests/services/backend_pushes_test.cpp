#include <gtest/gtest.h>

#include "foundation/coroutine_runner.h"
#include "services/api_key_fetcher.h"
#include "services/api_manager.h"
#include "services/user_record.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

constexpr int64_t kNow = 1'714'560'000;

class BackendPushesTest : public testing::ServicesTest {
 protected:
  BackendPushesTest() {
    SetNow(kNow);
    GameObject* services = engine.CreateObject("Services");
    services->AddComponent<APIKeyFetcher>();
    api = services->AddComponent<ApiManager>();
    Profile()._UniqueID = "player-9";
    Profile()._tgID = "555";
    Profile()._TGHandle = "handle";
    Profile()._tg_init_str = "init-data";
    Log::ClearHistory();
  }

  ApiManager* api = nullptr;
};

TEST_F(BackendPushesTest, ProfileIdentityAndDevicePushesStopAfterTheEnvelope) {
  struct PushCase {
    const char* name;
    std::function<Task<void>()> push;
    std::vector<std::string> lines;
  };
  const PushCase cases[] = {
      {"profile", [&] { return api->SendMetadata(); },
       {"Encrypted payload generated successfully", "Sent metadata"}},
      {"identity", [&] { return api->SendTG(); }, {"Encrypted payload generated successfully"}},
      {"device", [&] { return api->RegisterDevice(); }, {"Encrypted payload generated successfully"}},
      {"feathers", [&] { return api->UpdateCoins(); }, {"Update coins"}},
      {"wallet", [&] { return api->UpdateWallet(); }, {"updating wallet"}},
  };
  for (const PushCase& c : cases) {
    Log::ClearHistory();
    const Task<void> task = c.push();
    ASSERT_TRUE(task.IsCompleted()) << c.name;
    EXPECT_FALSE(task.IsFaulted()) << c.name;
    EXPECT_EQ(testing::LogTexts(), c.lines) << c.name;
    EXPECT_TRUE(testing::LogNeverShows("555")) << c.name;
    EXPECT_TRUE(testing::LogNeverShows("init-data")) << c.name;
    EXPECT_TRUE(testing::LogNeverShows("player-9")) << c.name;
  }
  EXPECT_EQ(engine.GetSystem<HttpClient>(), nullptr) << "no request was made";
}

TEST_F(BackendPushesTest, WithoutAKeyTheWalletIsNotPushed) {
  engine.Destroy(engine.Find("Services")->GetComponent<APIKeyFetcher>());
  engine.Step();
  Log::ClearHistory();
  EXPECT_TRUE(api->UpdateWallet().IsCompleted());
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(BackendPushesTest, RecordsTakeTheProfileAndTruncateFeathers) {
  struct FeatherCase {
    float feathers;
    int expected;
  };
  for (const FeatherCase c : {FeatherCase{12.9f, 12}, FeatherCase{-0.9f, 0}, FeatherCase{-7.5f, -7},
                              FeatherCase{3e12f, 2147483647}}) {
    Profile()._Feathers = c.feathers;
    EXPECT_EQ(ApiManager::BuildCoinsRecord(Profile()).feathers, c.expected) << c.feathers;
  }
  const ApiManager::UserDataGems gems = ApiManager::BuildCoinsRecord(Profile());
  EXPECT_EQ(gems.unique_id, "player-9");
  EXPECT_EQ(gems.tg_id, "555");
  Profile()._TGHandle.clear();
  EXPECT_EQ(ApiManager::BuildCoinsRecord(Profile()).tg_handle, std::nullopt) << "empty texts are null";

  Profile()._WalletID = "EQwallet";
  const ApiManager::UserDataWallet wallet = ApiManager::BuildWalletRecord(Profile());
  EXPECT_EQ(wallet.wallet_id, "EQwallet");
  EXPECT_EQ(wallet.tg_init_str, "init-data");

  const ApiManager::NotCoinEventData event = ApiManager::BuildNotCoinEvent(Profile(), "slug-1");
  EXPECT_EQ(UserRecord::WriteEventJson(event),
            R"({"unique_id":"player-9","slug":"slug-1","timestamp":")" + std::to_string(kNow * 1000) + "\"}");
}

TEST_F(BackendPushesTest, PartnerEventsJoinTheBatchOnceAndOnlyForThePartner) {
  Profile()._Vendor = "notcoin";
  api->SendNotCoinEvent(Enums::GameTaskType::CrossFinishLine, "t1");
  api->SendNotCoinEvent(Enums::GameTaskType::CrossFinishLine, "t1");
  api->SendNotCoinEvent(Enums::GameTaskType::Play3DaysInARow, "t2");
  EXPECT_EQ(Profile()._TaskBatch, (std::vector<std::string>{"CrossFinishLine", "Play3DaysInARow"}));

  Profile()._TaskBatch.clear();
  Profile()._Vendor = "NotCoin";
  EXPECT_TRUE(api->SendNotCoinEvent(Enums::GameTaskType::OpenAnEgg, "t3").IsCompleted());
  EXPECT_TRUE(Profile()._TaskBatch.empty());
}

TEST_F(BackendPushesTest, GemSpendingSucceedsAtOnceWithoutBalanceChange) {
  api->userData = ApiManager::User{};
  api->userData->currency.gems = 30;
  Profile()._Feathers = 10;
  const Task<bool> spend = api->SpendGems("economy_item.spin_wheel");
  ASSERT_TRUE(spend.IsCompleted());
  EXPECT_TRUE(spend.GetResult());
  EXPECT_EQ(api->userData->currency.gems, 30);
  EXPECT_FLOAT_EQ(Profile()._Feathers, 10);
}

TEST_F(BackendPushesTest, SpendAndFeatherRepliesApplyTheRecordAndHideTheProcessingPanel) {
  int hidden = 0;
  ServiceHooks::hideProcessingPanel = [&] { ++hidden; };
  EXPECT_FALSE(api->HandleSpendGemsReply(std::nullopt));
  EXPECT_FALSE(api->HandleSpendGemsReply(""));
  EXPECT_EQ(hidden, 2);
  EXPECT_TRUE(api->HandleSpendGemsReply(R"({"user":{"uuid":"u","currency":{"gems":4}}})"));
  EXPECT_EQ(hidden, 3);
  engine.StepFrames(2);
  ASSERT_TRUE(api->GetUserData().has_value());
  EXPECT_EQ(api->GetUserData()->currency.gems, 4);

  api->HandleCoinsReply(R"({"user":{"uuid":"u","currency":{"gems":4,"feathers":77}}})");
  engine.StepFrames(2);
  EXPECT_FLOAT_EQ(Profile()._Feathers, 77);
  Log::ClearHistory();
  api->HandleCoinsReply("not json");
  EXPECT_TRUE(testing::LoggedStarting(LogType::Error, "Exception in PostUserData: "));
}

TEST_F(BackendPushesTest, ACreationReplyIsAppliedAndAnEmptyOneFetchesAgain) {
  const Task<bool> applied = api->HandleCreateUserReply(R"({"user":{"uuid":"created-1"}})");
  ASSERT_TRUE(applied.IsCompleted());
  EXPECT_TRUE(applied.GetResult());
  EXPECT_EQ(Profile()._UniqueID, "created-1");
  const Task<bool> empty = api->HandleCreateUserReply("");
  ASSERT_TRUE(empty.IsCompleted());
  EXPECT_TRUE(empty.GetResult());
}

TEST_F(BackendPushesTest, CurrentTimeIsTheServerTimeOnlyWhileFresh) {
  const DateTime device = DateTime::FromUnixTimeSeconds(kNow);
  const DateTime server = DateTime::Of(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(api->FetchCurrentTimeNow().GetResult(), device) << "clock unset";

  ServerClock::server_time_utc = server;
  struct AgeCase {
    double secondsAgo;
    bool server;
  };
  for (const AgeCase c : {AgeCase{30, true}, AgeCase{59.9, true}, AgeCase{60, false}, AgeCase{61, false}}) {
    api->_lastServerTimeFetch = device.AddSeconds(-c.secondsAgo);
    EXPECT_EQ(api->FetchCurrentTimeNow().GetResult(), c.server ? server : device) << c.secondsAgo;
  }
}

TEST_F(BackendPushesTest, TheDevicePromptWaitEndsOnceThePromptIsHidden) {
  engine.CreateObject("Runner")->AddComponent<CoroutineRunner>();
  const Task<bool> already = api->WaitForDeviceUIInactiveAsync();
  engine.Step();
  ASSERT_TRUE(already.IsCompleted()) << "in the routine's first step";
  EXPECT_TRUE(already.GetResult());
  EXPECT_TRUE(testing::Logged(LogType::Info, "Device UI deactivated"));

  bool shown = true;
  ServiceHooks::isDevicePromptActive = [&] { return shown; };
  const Task<bool> waiting = api->WaitForDeviceUIInactiveAsync();
  engine.StepSeconds(1);
  EXPECT_FALSE(waiting.IsCompleted());
  shown = false;
  engine.StepSeconds(0.2);
  EXPECT_TRUE(waiting.IsCompleted());
}

TEST_F(BackendPushesTest, ConfigurationReadsCopeWithNoConfiguration) {
  EXPECT_EQ(api->GetConfigValueInt("economy_item", "forth_upgrade_bird"), 0);
  EXPECT_EQ(api->GetConfigValue("economy_item"), nullptr);
  api->configValues = Json::Parse(R"({"economy_item":{"forth_upgrade_bird":40,"open_egg":7.9}})");
  EXPECT_EQ(api->GetConfigValueInt("economy_item", "forth_upgrade_bird"), 40);
  EXPECT_EQ(api->GetConfigValueInt("economy_item", "open_egg"), 7);
  EXPECT_EQ(api->GetConfigValueInt("economy_item", "ten_upgrade_bird"), 0);
  EXPECT_EQ(api->GetConfigValueInt("other", "x"), 0);
}

TEST_F(BackendPushesTest, UserJsonKeepsItsMemberOrderAndLeavesEmptyTextsOut) {
  ApiManager::UserData data;
  data.unique_id = "u-1";
  data.tg_id = "555";
  data.tg_handle = "";
  data.referrer_id = "ref";
  data.metadata = Json::Parse(R"({"_Feathers":1})");
  const std::string ms = std::to_string(kNow * 1000);
  EXPECT_EQ(ApiManager::SerializeUserData(data),
            R"({"user":{"unique_id":"u-1","device_id":null,"timestamp":")" + ms +
                R"(","metadata":{"_Feathers":1},"referrer_id":"ref","tg_id":"555"}})");
  data.metadata = JsonValue();
  data.unique_id.reset();
  EXPECT_EQ(ApiManager::SerializeUserData(data),
            R"({"user":{"unique_id":null,"device_id":null,"timestamp":")" + ms + R"(","referrer_id":"ref","tg_id":"555"}})");
  EXPECT_EQ(UserRecord::WriteDeviceJson("u-1", "d-1"),
            R"({"user":{"unique_id":"u-1","device_id":"d-1","timestamp":")" + ms + "\"}}");
}

TEST(UserRecordTest, MissingMembersTakeTheirDefaults) {
  const ApiManager::User empty = UserRecord::Read(JsonValue::object());
  EXPECT_EQ(empty.uuid, "");
  EXPECT_EQ(empty.wid, "");
  EXPECT_EQ(empty.currency.gems, 0);
  EXPECT_EQ(empty.vendor_referrer, std::nullopt);
  EXPECT_EQ(empty.meta.data, "null");
  EXPECT_EQ(empty.last_device_id, "");
  EXPECT_FALSE(empty.iap_enabled);
  EXPECT_FALSE(empty.referral_code.has_value());

  const ApiManager::User user = UserRecord::Read(*Json::Parse(
      R"({"uuid":null,"wid":12,"meta":{"a":[1,2]},"iap_enabled":true,"vendor_referrer":"v","currency":{"gems":9.99}})"));
  EXPECT_EQ(user.uuid, "null");
  EXPECT_EQ(user.wid, "12");
  EXPECT_EQ(user.meta.data, R"({"a":[1,2]})");
  EXPECT_TRUE(user.iap_enabled);
  EXPECT_EQ(user.vendor_referrer, "v");
  EXPECT_EQ(user.currency.gems, 9);
}

}  // namespace
}  // namespace tuvari
