/*
 * Checks how Settings are built from defaults, from a JSON file and from JSON text, and what is
 * logged on the way. A usable value replaces its default, while a missing or rejected one leaves
 * the default in place. Log history and the installed Settings are shared by the whole process, so
 * the fixture resets them around each test. Many tests count history lines, which makes an extra
 * warning a failure too.
 */
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/log.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // Turning the sink off keeps expected warnings out of the test output, while the history still
  // records them. Clearing it matters because lines from an earlier test would upset the exact
  // counts.
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    Log::ClearHistory();
  }
  void TearDown() override {
    Log::SetSink(Log::Sink::StdErr);
    // A test may install its own values, and Settings::Current() would go on returning them in
    // later tests without this reset.
    Settings::Install(Settings::Defaults());
  }

  // True when no log line contains the text.
  static bool NeverLogged(const std::string& text) {
    // This is a plain substring search over message texts. An empty history also gives true, so a
    // caller should check separately that something was logged.
    for (const LogMessage& line : Log::History()) {
      if (line.message.find(text) != std::string::npos) return false;
    }
    return true;
  }

  testing::TempDir dir;
};

TEST_F(SettingsTest, DefaultsHoldNoSecrets) {
  Settings defaults = Settings::Defaults();
  EXPECT_EQ(defaults.backendBaseUrl, "");
  // A public development key (not a secret): envelopes can be built without a backend.
  EXPECT_EQ(defaults.backendPublicKeyPem.rfind("-----BEGIN PUBLIC KEY-----\r\n", 0), 0u);
  EXPECT_EQ(defaults.hmacSecret, "");
  EXPECT_EQ(defaults.pinnedCertificateSha256, "");
  EXPECT_EQ(defaults.remoteLogBotToken, "");
  EXPECT_EQ(defaults.remoteLogChatId, "");
  EXPECT_EQ(defaults.advertGameIdAndroid, "");
  EXPECT_TRUE(defaults.advertTestMode);
  EXPECT_NE(defaults.remoteLogEndpoint.find("{token}"), std::string::npos);
  EXPECT_FALSE(defaults.devMessengerUserId.empty());
  EXPECT_NE(defaults.devMessengerInitData.find("development"), std::string::npos);
  EXPECT_EQ(defaults.legacySaveKey.size(), 7u);
  EXPECT_EQ(defaults.preferenceKeyPrefix.size(), 18u);
  EXPECT_EQ(Settings::Current().hmacSecret, "");
}

TEST_F(SettingsTest, FileValuesReplaceDefaults) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadFile opens it.
  std::ofstream(dir.Path() / "settings.json") << R"({
    "backend_base_url": "https://backend.example/",
    "hmac_secret": "s3cr3t-value",
    "advert_test_mode": false,
    "dev_messenger_user_name": "tester"
  })";
  Settings settings = Settings::LoadFile(dir.Path() / "settings.json");
  EXPECT_EQ(settings.backendBaseUrl, "https://backend.example/");
  EXPECT_EQ(settings.hmacSecret, "s3cr3t-value");
  EXPECT_FALSE(settings.advertTestMode);
  EXPECT_EQ(settings.devMessengerUserName, "tester");
  // The file does not name this key, so the default survives beside the replaced values.
  EXPECT_EQ(settings.devMessengerUserId, Settings::Defaults().devMessengerUserId);
  EXPECT_TRUE(Log::History().empty());
  Settings::Install(settings);
  EXPECT_EQ(Settings::Current().hmacSecret, "s3cr3t-value");
}

TEST_F(SettingsTest, MissingFileGivesDefaultsQuietly) {
  Settings settings = Settings::LoadFile(dir.Path() / "none.json");
  EXPECT_EQ(settings.legacySaveKey, Settings::Defaults().legacySaveKey);
  // An absent file is a normal case and logs nothing, unlike a file that exists but is refused,
  // which gives one warning.
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(SettingsTest, ProblemsAreWarnedByKeyNeverByValue) {
  // Five entries are unusable: a number for a string, an unknown key, a string for a boolean, an
  // empty legacy_save_key and a null. The valid remote_log_bot_token between them must still be
  // taken, so one bad entry does not discard the rest.
  Settings settings = Settings::FromJson(
      R"({"hmac_secret": 12345678, "remote_log_bot_token": "tok-987", "unknwon_key": "leak-555",)"
      R"( "advert_test_mode": "yes-444", "legacy_save_key": "", "backend_public_key_pem": null})",
      "settings.json");
  EXPECT_EQ(settings.hmacSecret, "");
  EXPECT_EQ(settings.remoteLogBotToken, "tok-987");
  EXPECT_TRUE(settings.advertTestMode);
  EXPECT_EQ(settings.legacySaveKey, Settings::Defaults().legacySaveKey);
  // One line for each of the five bad entries; the accepted token adds none.
  EXPECT_EQ(Log::History().size(), 5u);
  for (const char* key : {"hmac_secret", "unknwon_key", "advert_test_mode", "legacy_save_key", "backend_public_key_pem"}) {
    EXPECT_FALSE(NeverLogged(key)) << key;
  }
  const std::string defaultKey = Settings::Defaults().legacySaveKey;
  // The list also holds the accepted token and the default that replaced the empty key, since
  // neither may appear in a warning.
  for (const std::string& value : {std::string("12345678"), std::string("tok-987"), std::string("leak-555"),
                                   std::string("yes-444"), defaultKey}) {
    EXPECT_TRUE(NeverLogged(value)) << value;
  }
}

TEST_F(SettingsTest, MalformedFileGivesDefaultsWithAWarning) {
  // The first text is not valid JSON; the other two are valid, but their top level is an array and
  // a string instead of an object.
  for (const char* text : {"{broken", "[1]", "\"text\""}) {
    Log::ClearHistory();
    Settings settings = Settings::FromJson(text, "settings.json");
    EXPECT_EQ(settings.storePageUrl, Settings::Defaults().storePageUrl);
    // ASSERT stops the test here, because indexing the first entry of an empty history would be
    // undefined.
    ASSERT_EQ(Log::History().size(), 1u) << text;
    EXPECT_EQ(Log::History()[0].type, LogType::Warning);
  }
}

// settings.json goes through the same reader as prefs.json: what is no
// regular file, or far larger than any settings, is refused with one warning.
TEST_F(SettingsTest, FileThatIsRefusedGivesDefaultsWithAWarning) {
  const std::filesystem::path file = dir.Path() / "settings.json";
  // A failed ASSERT inside this lambda leaves only the lambda, so the loop below still removes the
  // file and goes on to the next kind.
  auto check = [&](const testing::RefusedFile& refused) {
    Log::ClearHistory();
    Settings settings = Settings::LoadFile(file);
    EXPECT_EQ(settings.hmacSecret, "");
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_EQ(Log::History()[0].type, LogType::Warning);
    // EXPECT_FALSE on NeverLogged means the text was logged: the full path followed by the reason
    // for this kind.
    EXPECT_FALSE(NeverLogged(file.string() + ": cannot be read (" + refused.reason + ")"));
  };
  for (const testing::RefusedFile& refused : testing::RefusedFiles(1, R"({"hmac_secret": "s3cr3t-value"})")) {
    SCOPED_TRACE(refused.kind);
    ASSERT_TRUE(refused.make(file));
    check(refused);
    // Every kind is made at the same path, so it must be free again before the next round.
    // remove_all also copes with a directory.
    std::filesystem::remove_all(file);
  }
}

TEST_F(SettingsTest, LinkToARegularFileIsRead) {
  std::ofstream(dir.Path() / "deployed.json") << R"({"hmac_secret": "s3cr3t-value"})";
  // The regular-file rule applies to what the link points at, so a linked settings file loads
  // without a warning.
  std::filesystem::create_symlink(dir.Path() / "deployed.json", dir.Path() / "settings.json");
  EXPECT_EQ(Settings::LoadFile(dir.Path() / "settings.json").hmacSecret, "s3cr3t-value");
  EXPECT_TRUE(Log::History().empty());
}

}  // namespace
}  // namespace tuvari
