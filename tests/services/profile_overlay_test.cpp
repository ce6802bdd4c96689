/*
 * Feeds parsed backend answers to the client and checks how they are laid over the local profile.
 * Each overlay case holds a name, the answers to apply in order and a check; one parameterized
 * test prepares the local profile, applies the answers and hands the result to the check as an
 * Outcome. The tests at the end call the two device checks directly. Results are read from the
 * profile, the kept user record and the log, so the log is cleared before each measured stretch.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/api_key_fetcher.h"
#include "services/api_manager.h"
#include "services_fixture.h"

namespace tuvari {
namespace {

const std::string kRegistered = "<color=#f00>Device ID updated as current device.</color>";
const std::string kKeepId = "We shouldn't update telegram id, its null, ours is already: ";

// Compares whole messages and ignores the log type, so a line with anything added before or after
// the text is not counted.
int Count(const std::string& text) {
  int n = 0;
  for (const LogMessage& line : Log::History()) n += line.message == text;
  return n;
}

// What a case sees after its answers were applied.
struct Outcome {
  ApiManager& api;
  // Taken from App again after the answers, because the first answer may have put another object
  // in place of the one the test prepared.
  const PlayerProfile& profile;
  bool replaced;  // the profile object is another one than before
  int raised;     // gotUserData
};

struct OverlayCase {
  // Also becomes the test's name once all but letters and digits are dropped, so two names must
  // still differ after that.
  const char* name;
  // All answers go to the same client, so the second entry is what the cases call a later answer.
  std::vector<std::string> answers;
  std::function<void(const Outcome&)> check;
};

// GoogleTest finds this by its name and prints the case's name in failure messages, not the raw
// bytes of the struct.
void PrintTo(const OverlayCase& c, std::ostream* os) { *os << c.name; }

// Takes the bare members without braces and wraps them in the user object.
std::string Answer(const std::string& userMembers) { return R"({"user":{)" + userMembers + "}}"; }

// Ends without a comma, so a case that adds a member starts its text with one. The handle differs
// from the local one, which lets a check tell whose handle was kept; the device id equals the
// local one, so no registration follows.
const std::string kBase = R"("uuid":"srv-1","wid":"W1","currency":{"gems":5,"feathers":12.9},"vendor_referrer":"ref",)"
                          R"("telegram":{"handle":"srv_handle","id":"777"},"last_active_device_id":"device-local")";

// These three stay local whatever the server sends: the base answer carries the handle
// "srv_handle", and one stored profile carries the device id "server-device".
void ExpectSessionKept(const PlayerProfile& p) {
  EXPECT_EQ(p._DeviceID, "device-local");
  EXPECT_EQ(p._TGHandle, "local_handle");
  EXPECT_EQ(p._tg_init_str, "local-init");
}

// The record's own members win over both the local profile and a stored one. Feathers show it:
// 12.9 in the record becomes 12, although the local profile holds 500 and a stored one says 99.
void ExpectServerValues(const PlayerProfile& p) {
  EXPECT_EQ(p._UniqueID, "srv-1");
  EXPECT_EQ(p._WalletID, "W1");
  EXPECT_FLOAT_EQ(p._Feathers, 12.0f);
  EXPECT_EQ(p._Vendor, "ref");
  EXPECT_EQ(p._tgID, "777");
}

const OverlayCase kCases[] = {
    {"first answer without meta replaces the profile with a fresh one",
     {Answer(kBase)},
     [](const Outcome& o) {
       EXPECT_TRUE(o.replaced);
       // The local profile started with 3 here and 4 in the next member, so the two zeros show
       // that a fresh object was filled.
       EXPECT_EQ(o.profile._EggProgress, 0);
       EXPECT_EQ(o.profile._EnergyAdsWatched, 0);
       ExpectSessionKept(o.profile);
       ExpectServerValues(o.profile);
       EXPECT_EQ(Count(kRegistered), 0) << "same device: no registration";
       EXPECT_EQ(o.raised, 1);
       EXPECT_FALSE(o.api.firstCheck);
       EXPECT_TRUE(App::deviceCheck);
     }},
    {"first answer with null meta replaces the profile too",
     {Answer(kBase + R"(,"meta":null)")},
     [](const Outcome& o) {
       EXPECT_TRUE(o.replaced);
       EXPECT_EQ(o.profile._EggProgress, 0);
       ExpectSessionKept(o.profile);
       ExpectServerValues(o.profile);
     }},
    {"first answer with a stored profile loads it over the local one",
     {Answer(kBase + R"(,"meta":{"_EggProgress":7,"_DeviceID":"server-device","_Feathers":99})")},
     [](const Outcome& o) {
       EXPECT_FALSE(o.replaced);
       // The stored profile is read into the existing object: 7 replaces the local 3.
       EXPECT_EQ(o.profile._EggProgress, 7);
       EXPECT_EQ(o.profile._EnergyAdsWatched, 4) << "members the server lacks stay";
       ExpectSessionKept(o.profile);
       ExpectServerValues(o.profile);
     }},
    {"a later answer does not reload the profile",
     {Answer(kBase + R"(,"meta":{"_EggProgress":7})"),
      Answer(R"("uuid":"srv-1","currency":{"feathers":20},"meta":{"_EggProgress":9},"last_active_device_id":"device-local")")},
     [](const Outcome& o) {
       // The second answer's stored profile says 9 and is ignored, while the record's currency
       // still updates feathers to 20.
       EXPECT_EQ(o.profile._EggProgress, 7);
       EXPECT_FLOAT_EQ(o.profile._Feathers, 20.0f);
       EXPECT_EQ(o.profile._Vendor, "") << "no referrer in the second record";
       // A member missing from a later record is emptied, not kept: the first answer had set "W1".
       EXPECT_EQ(o.profile._WalletID, "");
       EXPECT_EQ(o.raised, 2);
     }},
    {"a null referrer gives way to the player referral",
     {Answer(R"("vendor_referrer":"null","player_referral":"abc","last_active_device_id":"device-local")")},
     [](const Outcome& o) { EXPECT_EQ(o.profile._Vendor, "abc"); }},
    {"quoted null referrers leave no referrer",
     {Answer(R"("vendor_referrer":" 'NULL' ","player_referral":null,"last_active_device_id":"device-local")")},
     [](const Outcome& o) { EXPECT_EQ(o.profile._Vendor, ""); }},
    {"a quoted empty messenger id keeps ours and pushes it again",
     {Answer(R"("telegram":{"id":"\"\""},"last_active_device_id":"device-local")")},
     [](const Outcome& o) {
       // The id arrives as two quote characters, which count as empty once stripped, so the local
       // "111" survives.
       EXPECT_EQ(o.profile._tgID, "111");
       EXPECT_EQ(Count(kKeepId), 1);
       EXPECT_EQ(Count("Set telegram id to backend"), 0);
       EXPECT_EQ(Count("Encrypted payload generated successfully"), 1) << "the identity push";
     }},
    {"a server messenger id replaces ours",
     {Answer(R"("telegram":{"id":" \"777\" "},"last_active_device_id":"device-local")")},
     [](const Outcome& o) {
       // The blanks and the inner quotes are stripped before the id is stored.
       EXPECT_EQ(o.profile._tgID, "777");
       EXPECT_EQ(Count("Set telegram id to backend"), 1);
     }},
    {"feathers are truncated toward zero",
     {Answer(R"("currency":{"feathers":-3.7},"last_active_device_id":"device-local")")},
     [](const Outcome& o) {
       // Rounding down would give -4; cutting off the fraction gives -3. The currency object has
       // no gems member, which reads as 0.
       EXPECT_FLOAT_EQ(o.profile._Feathers, -3.0f);
       EXPECT_EQ(o.api.GetUserData()->currency.gems, 0);
     }},
    {"another device id registers this device once per answer",
     {Answer(R"("last_active_device_id":"device-other")"), Answer(R"("uuid":"u")")},
     [](const Outcome& o) {
       // The first answer names another device and the second names none. Both lead to a
       // registration, and nothing remembers that the first already did one.
       EXPECT_EQ(Count(kRegistered), 2);
       EXPECT_EQ(o.raised, 2);
     }},
    {"referred users that are no array give an empty list",
     {Answer(R"("referred_users":{"unique_id":"x"},"last_active_device_id":"device-local")")},
     [](const Outcome& o) {
       EXPECT_EQ(o.api.GetReferredUserCount(), 0);
       // Callers get an empty list and not a null pointer once a record exists, even when the
       // member has the wrong shape.
       ASSERT_NE(o.api.GetReferrers(), nullptr);
       EXPECT_TRUE(o.api.GetReferrers()->empty());
     }},
    {"referred users and the referral link are read in order",
     {Answer(R"("referred_users":[{"unique_id":"a","tg_handle":"ha"},{"unique_id":"b"}],)"
             R"("referral_link":"https://t.me/bot?start=r1","last_active_device_id":"device-local")")},
     [](const Outcome& o) {
       ASSERT_EQ(o.api.GetReferredUserCount(), 2);
       EXPECT_EQ((*o.api.GetReferrers())[0].tg_handle, "ha");
       EXPECT_EQ((*o.api.GetReferrers())[1].unique_id, "b");
       // A missing handle reads as empty text; the entry itself stays, so the count and the order
       // match the answer.
       EXPECT_EQ((*o.api.GetReferrers())[1].tg_handle, "");
       EXPECT_EQ(o.api.GetReferralLink(), "https://t.me/bot?start=r1");
     }},
    {"an answer without a user object is no answer",
     {R"({"status":"ok","uuid":"x"})"},
     [](const Outcome& o) {
       // The uuid beside the missing user object is not picked up. The answer leaves the profile
       // alone, raises no event and runs no registration, and the next one still counts as the
       // first.
       EXPECT_FALSE(o.replaced);
       EXPECT_FLOAT_EQ(o.profile._Feathers, 500.0f);
       EXPECT_EQ(o.profile._UniqueID, "local-uuid");
       EXPECT_FALSE(o.api.GetUserData().has_value());
       EXPECT_EQ(o.raised, 0);
       EXPECT_TRUE(o.api.firstCheck);
       EXPECT_EQ(Count(kRegistered), 0);
     }},
    {"an empty first answer runs the device checks and stops at the overlay without a record",
     {"{}"},
     [](const Outcome& o) {
       // Unlike an answer with other members but no user, an empty object passes on to the device
       // checks. With no record from before, the overlay then fails, which is logged as an error
       // and not thrown to the caller.
       EXPECT_FALSE(o.replaced);
       EXPECT_EQ(o.profile._UniqueID, "local-uuid");
       EXPECT_FALSE(o.api.GetUserData().has_value());
       EXPECT_EQ(o.raised, 0);
       EXPECT_TRUE(o.api.firstCheck) << "the next answer is still the first";
       EXPECT_EQ(Count("The JSONNode is an empty JSON object {}."), 1);
       EXPECT_EQ(Count("One or both device IDs are null, empty, or 'null'. Skipping comparison."), 1);
       EXPECT_EQ(Count(kRegistered), 1) << "no server device id: this one registers";
       EXPECT_TRUE(testing::LoggedStarting(LogType::Error, "An error occurred in HandleNewUserData: "));
     }},
    {"an empty later answer keeps the record and applies it again",
     {Answer(kBase + R"(,"meta":{"_EggProgress":7})"), "{}"},
     [](const Outcome& o) {
       // The record of the first answer is still held, so the overlay has something to apply: the
       // event is raised again and the values come out the same.
       ASSERT_TRUE(o.api.GetUserData().has_value());
       EXPECT_EQ(o.api.GetUserData()->uuid, "srv-1");
       EXPECT_EQ(o.raised, 2);
       EXPECT_EQ(Count(kRegistered), 1) << "the empty answer names no device";
       EXPECT_EQ(Count("Set telegram id to backend"), 2) << "the overlay ran for both";
       EXPECT_EQ(o.profile._EggProgress, 7);
       ExpectSessionKept(o.profile);
       ExpectServerValues(o.profile);
     }},
    {"a null answer is empty too",
     {"null"},
     [](const Outcome& o) {
       // JSON null takes the same path as the empty object and differs in its log line.
       EXPECT_EQ(o.raised, 0);
       EXPECT_EQ(Count("The JSONNode is empty (null)."), 1);
       EXPECT_EQ(Count(kRegistered), 1);
     }},
    {"a user object given as text is no answer",
     {R"({"user":"{\"uuid\":\"x\"}"})"},
     [](const Outcome& o) {
       // The text holds valid JSON, yet it is not parsed a second time, so "x" never reaches the
       // profile.
       EXPECT_EQ(o.raised, 0);
       EXPECT_EQ(o.profile._UniqueID, "local-uuid");
     }},
    {"a stored profile that is no object keeps the local one",
     {Answer(kBase + R"(,"meta":"abc")")},
     [](const Outcome& o) {
       // A missing or null stored profile leads to a fresh object; one of the wrong type does not.
       // The local progress of 3 stays, and the record's own members are still laid over it.
       EXPECT_FALSE(o.replaced);
       EXPECT_EQ(o.profile._EggProgress, 3);
       ExpectServerValues(o.profile);
       EXPECT_TRUE(testing::LoggedStarting(LogType::Warning, "The server profile is not a JSON object"));
     }},
};

class ProfileOverlayTest : public testing::ServicesTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(ProfileOverlayTest, AppliesTheAnswer) {
  // The local values differ from those in the answers, so a check can tell where a value came
  // from. The exception is the device id, which matches most answers to keep registration out of
  // the way. This reference is not used after the answers, since the object may be replaced.
  PlayerProfile& local = Profile();
  local._DeviceID = "device-local";
  local._tgID = "111";
  local._TGHandle = "local_handle";
  local._tg_init_str = "local-init";
  local._UniqueID = "local-uuid";
  local._Feathers = 500;
  local._EggProgress = 3;
  local._EnergyAdsWatched = 4;
  local._Vendor = "old";
  // Kept as an address to compare with later and not to read through.
  const PlayerProfile* before = App::m_PlayerProfile.get();

  GameObject* services = engine.CreateObject("Services");
  services->AddComponent<APIKeyFetcher>();
  ApiManager* api = services->AddComponent<ApiManager>();
  int raised = 0;
  api->gotUserData.Add([&] { ++raised; });
  Log::ClearHistory();

  for (const std::string& text : GetParam().answers) {
    const std::optional<JsonValue> answer = Json::Parse(text);
    ASSERT_TRUE(answer.has_value()) << text;
    const Task<void> applied = api->HandleNewUserData(*answer);
    // No frame is stepped here, so the check may read the results right after the loop.
    ASSERT_TRUE(applied.IsCompleted()) << "every step completes at once";
    EXPECT_FALSE(applied.IsFaulted());
  }
  GetParam().check(Outcome{*api, *App::m_PlayerProfile, App::m_PlayerProfile.get() != before, raised});
  // These hold for every case: the server's messenger id, the device id and the messenger's init
  // string must stay out of the log, even when a line reports that one of them was set.
  EXPECT_TRUE(testing::LogNeverShows("777"));
  EXPECT_TRUE(testing::LogNeverShows("device-local"));
  EXPECT_TRUE(testing::LogNeverShows("local-init"));
}

// GoogleTest accepts only letters, digits and underscores in these names, so "a null answer is
// empty too" becomes "anullanswerisemptytoo".
INSTANTIATE_TEST_SUITE_P(Answers, ProfileOverlayTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
});

class DeviceChecksTest : public testing::ServicesTest {};

TEST_F(DeviceChecksTest, TheSessionCheckOnlySkipsWhenAnIdIsMissing) {
  ApiManager* api = engine.CreateObject("Services")->AddComponent<ApiManager>();
  const std::string skip = "One or both device IDs are null, empty, or 'null'. Skipping comparison.";
  struct IdCase {
    std::string server;
    std::string local;
    bool skips;
  };
  // Here an id counts as missing when nothing or the word null is left after blanks and quotes are
  // removed, in upper or lower case. Two ids that are present never skip, whether they are equal
  // or not.
  const IdCase cases[] = {
      {"dev-a", "dev-b", false}, {"dev-a", "dev-a", false}, {"\" null \"", "dev-a", true},
      {"", "dev-a", true},       {"dev-a", "  ", true},     {"dev-a", "NULL", true},
  };
  for (const IdCase& c : cases) {
    // A new record for each case, so nothing of the previous case's id is left.
    api->userData = ApiManager::User{};
    api->userData->last_device_id = c.server;
    Profile()._DeviceID = c.local;
    Log::ClearHistory();
    api->CheckDeviceSessions();
    EXPECT_EQ(Count(skip), c.skips ? 1 : 0) << c.server << " / " << c.local;
  }
}

TEST_F(DeviceChecksTest, TheServersLastDeviceIsReadAsTextWhateverItsJsonType) {
  GameObject* services = engine.CreateObject("Services");
  services->AddComponent<APIKeyFetcher>();
  ApiManager* api = services->AddComponent<ApiManager>();
  struct IdCase {
    const char* member;  // the "last_active_device_id" member, or none
    std::string local;
    bool registers;
  };
  // Numbers and booleans are compared in their JSON spelling, so 12345 matches "12345". Nothing is
  // trimmed here: " dev-a" differs from "dev-a". A JSON null is no id at all and registers even
  // against a local id spelled "null".
  const IdCase cases[] = {
      {R"("last_active_device_id":"dev-a")", "dev-a", false},
      {R"("last_active_device_id":"dev-b")", "dev-a", true},
      {R"("last_active_device_id":12345)", "12345", false},
      {R"("last_active_device_id":12345)", "dev-a", true},
      {R"("last_active_device_id":-7.5)", "-7.5", false},
      {R"("last_active_device_id":true)", "true", false},
      {R"("last_active_device_id":" dev-a")", "dev-a", true},
      {R"("last_active_device_id":null)", "null", true},
      {R"("uuid":"u")", "dev-a", true},
  };
  for (const IdCase& c : cases) {
    Profile()._DeviceID = c.local;
    Log::ClearHistory();
    const std::optional<JsonValue> answer = Json::Parse(Answer(c.member));
    ASSERT_TRUE(answer.has_value()) << c.member;
    ASSERT_TRUE(api->CheckAndUpdateDeviceId(*answer).IsCompleted()) << c.member;
    EXPECT_EQ(Count(kRegistered), c.registers ? 1 : 0) << c.member << " / " << c.local;
  }
}

}  // namespace
}  // namespace tuvari
