/*
 * Checks how save texts are packed, stored and read back. Save turns each value into Base64 of
 * gzip and puts it under its own preference key, and Load reverses this for the keys that are
 * present. A stored value that does not decode goes through an XOR scramble instead, whose key
 * comes from the current settings. PlayerTest gives each test a fresh in-memory store and default
 * settings, so nothing stored or installed here reaches the next test.
 */
#include <gtest/gtest.h>

#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "player/local_save.h"
#include "tests/player/player_fixture.h"
#include "tests/player/recorded_store.h"

namespace tuvari::test {
namespace {

class LocalSaveTest : public PlayerTest {};

TEST_F(LocalSaveTest, TextsAreStoredAsBase64OfGzipAndReadBack) {
  const std::string text = R"({"_WalletID":"Ünïcödé ✓","n":1})";
  const std::string stored = LocalSaveFunctions::CompressString(text);
  std::optional<Bytes> gz = Base64::Decode(stored);
  ASSERT_TRUE(gz);
  ASSERT_GE(gz->size(), 2u);
  // 0x1f 0x8b is the fixed start of gzip data; the size assertion above keeps both index reads in
  // range.
  EXPECT_EQ((*gz)[0], 0x1f);
  EXPECT_EQ((*gz)[1], 0x8b);
  EXPECT_EQ(stored.find('\n'), std::string::npos);
  EXPECT_EQ(LocalSaveFunctions::DecompressString(stored), text);
}

TEST_F(LocalSaveTest, SaveStoresEachEntryAndLoadReturnsOnlyStoredKeys) {
  EXPECT_TRUE(LocalSaveFunctions::Save({{"A", "first"}, {"B", "second"}}));
  EXPECT_EQ(LocalSaveFunctions::DecompressString(PlayerPrefs::GetString("A")), "first");
  const auto loaded = LocalSaveFunctions::Load({"A", "B", "Missing"});
  EXPECT_EQ(loaded, (std::map<std::string, std::string>{{"A", "first"}, {"B", "second"}}));
}

// Several entries go to disk in one write, so a kill never leaves some new
// beside some old; a failed write reports false.
TEST_F(LocalSaveTest, SeveralEntriesAreOneWrite) {
  RecordedStore store;
  store.Install();
  EXPECT_TRUE(LocalSaveFunctions::Save({{"A", "first"}, {"B", "second"}, {"C", "third"}}));
  EXPECT_EQ(store.written.size(), 1u);
  EXPECT_EQ(LocalSaveFunctions::DecompressString(PreferenceStore::OpenFile(store.File())->GetString("C")), "third");
  store.failWith = std::errc::no_space_on_device;
  EXPECT_FALSE(LocalSaveFunctions::Save({{"A", "again"}, {"B", "again"}}));
  // The failed save still counts as one attempt, so the total goes from 1 to 2, not to 3 for its
  // two entries.
  EXPECT_EQ(store.written.size(), 2u);
}

TEST_F(LocalSaveTest, EntriesThatDoNotDecodeAreDescrambled) {
  struct Case {
    const char* name;
    std::string stored;
  };
  const std::string gzipNoBase64 = Base64::Encode(std::string_view("not gzip at all"));
  const Case cases[] = {
      {"plain text", "{\"a\":1}"},
      {"base64 of no gzip", gzipNoBase64},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    std::map<std::string, std::string> result;
    // Plain text already fails as Base64, the second case only at the gzip step. Both end as the
    // scramble of the raw stored text, not of any half-decoded bytes.
    LocalSaveFunctions::ProcessData(c.stored, "K", result);
    EXPECT_EQ(result.at("K"), LocalSaveFunctions::EncryptDecrypt(c.stored)) << c.name;
  }
}

TEST_F(LocalSaveTest, TheScrambleIsItsOwnInverseAndKeepsTheLength) {
  for (const std::string& text : {std::string("{\"_Feathers\":12}"), std::string("abcdefghijklmnop"), std::string()}) {
    const std::string once = LocalSaveFunctions::EncryptDecrypt(text);
    EXPECT_EQ(once.size(), text.size());
    EXPECT_EQ(LocalSaveFunctions::EncryptDecrypt(once), text);
  }
  // A scramble that changed nothing would also pass the loop above, since it too is its own
  // inverse.
  EXPECT_NE(LocalSaveFunctions::EncryptDecrypt("aaaaaaa"), "aaaaaaa");
}

TEST_F(LocalSaveTest, TheScrambleKeyIsTheSetting) {
  const std::string key = Settings::Current().legacySaveKey;
  EXPECT_EQ(key.size(), 7u);
  // XOR with itself gives zeros: the key is what the scramble uses.
  EXPECT_EQ(LocalSaveFunctions::EncryptDecrypt(key), std::string(7, '\0'));
  Settings other = Settings::Defaults();
  other.legacySaveKey = "1234567";
  Settings::Install(other);
  EXPECT_EQ(LocalSaveFunctions::EncryptDecrypt("1234567"), std::string(7, '\0'));
}

}  // namespace
}  // namespace tuvari::test
