#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/base64.h"
#include "engine/platform/file_io.h"
#include "engine/platform/gzip.h"
#include "player/local_save.h"
#include "tests/player/player_fixture.h"
#include "tests/support/temp_dir.h"

namespace tuvari::test {
namespace {

class LocalSaveTest : public PlayerTest {};

TEST_F(LocalSaveTest, TextsAreStoredAsBase64OfGzipAndReadBack) {
  const std::string text = R"({"_WalletID":"Ünïcödé ✓","n":1})";
  const std::string stored = LocalSaveFunctions::CompressString(text);
  std::optional<Bytes> gz = Base64::Decode(stored);
  ASSERT_TRUE(gz);
  ASSERT_GE(gz->size(), 2u);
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
  testing::TempDir dir;
  int writes = 0;
  bool fail = false;
  PreferenceFileOptions options;
  options.write = [&](const std::filesystem::path& path, std::string_view text, std::error_code* error) {
    ++writes;
    if (!fail) return FileIo::WriteAtomic(path, text, error);
    *error = std::make_error_code(std::errc::no_space_on_device);
    return false;
  };
  PlayerPrefs::Install(PreferenceStore::OpenFile(dir.Path() / "prefs.json", options));
  EXPECT_TRUE(LocalSaveFunctions::Save({{"A", "first"}, {"B", "second"}, {"C", "third"}}));
  EXPECT_EQ(writes, 1);
  const auto stored = PreferenceStore::OpenFile(dir.Path() / "prefs.json");
  EXPECT_EQ(LocalSaveFunctions::DecompressString(stored->GetString("C")), "third");
  fail = true;
  EXPECT_FALSE(LocalSaveFunctions::Save({{"A", "again"}, {"B", "again"}}));
  EXPECT_EQ(writes, 2);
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
