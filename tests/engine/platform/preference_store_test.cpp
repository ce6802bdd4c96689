#include "engine/platform/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "engine/platform/file_io.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/temp_dir.h"

namespace tuvari {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) { return FileIo::ReadAll(path).value_or("<missing>"); }

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool LogMentions(const std::string& needle) {
  for (const LogMessage& line : Log::History()) {
    if (line.message.find(needle) != std::string::npos) return true;
  }
  return false;
}

// Ends a forked writer even when an assertion leaves the test early.
struct KillOnExit {
  pid_t pid;
  ~KillOnExit() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
};

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    Log::ClearHistory();
  }
  void TearDown() override { Log::SetSink(Log::Sink::StdErr); }

  fs::path File() const { return dir.Path() / "prefs.json"; }
  testing::TempDir dir;
};

TEST_F(PreferenceStoreTest, TypedValuesWithDefaults) {
  PreferenceStore store;
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  EXPECT_EQ(store.GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(store.GetString("missing", "x"), "x");
  store.SetInt("helmetsCount", 3);
  store.SetFloat("volume", 0.7f);
  store.SetString("PlayerProfile", "H4sI");
  EXPECT_EQ(store.GetInt("helmetsCount"), 3);
  EXPECT_EQ(store.GetFloat("volume"), 0.7f);
  EXPECT_EQ(store.GetString("PlayerProfile"), "H4sI");
  // Another type under the same key replaces the value; reading the wrong type gives the default.
  store.SetString("helmetsCount", "3");
  EXPECT_EQ(store.GetInt("helmetsCount", -1), -1);
  EXPECT_EQ(store.GetString("helmetsCount"), "3");
  EXPECT_EQ(store.GetFloat("PlayerProfile", 2.0f), 2.0f);
  EXPECT_TRUE(store.HasKey("volume"));
  store.DeleteKey("volume");
  EXPECT_FALSE(store.HasKey("volume"));
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("PlayerProfile"));
  EXPECT_TRUE(store.Save());  // in memory: nothing to write, no failure
}

TEST_F(PreferenceStoreTest, MissingFileIsAnEmptyStore) {
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_FALSE(store->HasKey("anything"));
  EXPECT_TRUE(Log::History().empty());
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(PreferenceStoreTest, SavedValuesLoadBackExactly) {
  {
    auto store = PreferenceStore::OpenFile(File());
    store->SetInt("min", INT32_MIN);
    store->SetInt("max", INT32_MAX);
    store->SetFloat("f", 1.99f);
    store->SetFloat("nan", std::nanf(""));
    store->SetFloat("inf", -INFINITY);
    store->SetString("text", "quote \" slash \\ caf\xC3\xA9 \xF0\x9F\x90\xA6");
    store->SetString("empty", "");
    ASSERT_TRUE(store->Save());
  }
  EXPECT_EQ((fs::status(File()).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_EQ(store->GetInt("min"), INT32_MIN);
  EXPECT_EQ(store->GetInt("max"), INT32_MAX);
  EXPECT_EQ(store->GetFloat("f"), 1.99f);
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetFloat("inf"), -INFINITY);
  EXPECT_EQ(store->GetString("text"), "quote \" slash \\ caf\xC3\xA9 \xF0\x9F\x90\xA6");
  EXPECT_TRUE(store->HasKey("empty"));
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(PreferenceStoreTest, DocumentFormat) {
  PreferenceStore store;
  store.SetString("b", "x");
  store.SetInt("a", 1);
  store.SetFloat("c", 0.5f);
  EXPECT_EQ(store.ToJson(), "{\"format\":1,\"ints\":{\"a\":1},\"floats\":{\"c\":0.5},\"strings\":{\"b\":\"x\"}}");
}

TEST_F(PreferenceStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  const std::string broken[] = {
      "{not json",
      "[1,2]",
      "{\"ints\":{\"a\":\"text\"}}",
      "{\"ints\":{\"a\":4294967296}}",
      "{\"ints\":{\"a\":1.5}}",
      "{\"floats\":{\"a\":true}}",
      "{\"strings\":{\"a\":1}}",
      "{\"strings\":[]}",
      "",
  };
  int index = 0;
  for (const std::string& text : broken) {
    WriteFile(File(), text);
    Log::ClearHistory();
    auto store = PreferenceStore::OpenFile(File());
    EXPECT_FALSE(store->HasKey("a")) << text;
    fs::path aside = File().string() + (index == 0 ? ".corrupt" : ".corrupt." + std::to_string(index));
    EXPECT_EQ(ReadFile(aside), text) << "kept aside, never deleted";
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_EQ(Log::History().size(), 1u);
    EXPECT_EQ(Log::History()[0].type, LogType::Warning);
    EXPECT_TRUE(LogMentions(aside.string()));
    ++index;
  }
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAside) {
  fs::create_directory(File());  // a folder where the file should be cannot be read as one
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_TRUE(fs::is_directory(File().string() + ".corrupt"));
  EXPECT_TRUE(LogMentions("unreadable"));
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, FailedSaveKeepsValuesAndRetries) {
  fs::path nested = dir.Path() / "gone" / "prefs.json";
  auto store = PreferenceStore::OpenFile(nested);
  store->SetInt("a", 5);
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(LogMentions("could not be saved"));
  EXPECT_EQ(store->GetInt("a"), 5);
  fs::create_directory(dir.Path() / "gone");
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(PreferenceStore::OpenFile(nested)->GetInt("a"), 5);
}

TEST_F(PreferenceStoreTest, SaveWritesOnlyAfterChanges) {
  auto store = PreferenceStore::OpenFile(File());
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(fs::exists(File()));
  store->SetInt("a", 1);
  EXPECT_TRUE(store->Save());
  fs::remove(File());
  EXPECT_TRUE(store->Save());
  EXPECT_FALSE(fs::exists(File()));
  store->DeleteKey("a");
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(ReadFile(File()), "{\"format\":1,\"ints\":{},\"floats\":{},\"strings\":{}}");
}

// A writer killed at a random moment of its save loop leaves a file that is
// either the previous save or the next one, never a torn mix.
TEST_F(PreferenceStoreTest, KillDuringSaveLeavesOldOrNewFile) {
  const size_t kLength = 256 * 1024;
  {
    auto store = PreferenceStore::OpenFile(File());
    store->SetString("k", std::string(kLength, 'A'));
    ASSERT_TRUE(store->Save());
  }
  for (int round = 0; round < 12; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      auto store = PreferenceStore::OpenFile(File());
      for (int i = 0;; ++i) {
        store->SetString("k", std::string(kLength, i % 2 == 0 ? 'B' : 'C'));
        store->SetInt("i", i);
        store->Save();
        // After the first save the parent may kill at any moment.
        if (i == 0 && write(ready[1], "r", 1) != 1) _exit(1);
      }
    }
    KillOnExit guard{child};
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 700));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    guard.pid = 0;
    ASSERT_TRUE(WIFSIGNALED(status));

    std::optional<JsonValue> document = Json::Parse(ReadFile(File()));
    ASSERT_TRUE(document.has_value()) << "round " << round;
    std::string value = (*document)["strings"]["k"].get<std::string>();
    ASSERT_EQ(value.size(), kLength);
    EXPECT_EQ(value.find_first_not_of(value[0]), std::string::npos);
    EXPECT_NE(value[0], 'A') << "the first save of the writer was lost";
    // Temporary files of the dead writer are cleared when the store opens.
    auto reopened = PreferenceStore::OpenFile(File());
    EXPECT_EQ(reopened->GetString("k").size(), kLength);
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path())) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
    }
  }
  EXPECT_TRUE(Log::History().empty());
}

TEST_F(PreferenceStoreTest, PlayerPrefsUsesTheInstalledStore) {
  PlayerPrefs::InstallInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("GodMode"));
  PlayerPrefs::SetInt("GodMode", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("GodMode"), 1);
  PlayerPrefs::Install(PreferenceStore::OpenFile(File()));
  EXPECT_EQ(PlayerPrefs::GetInt("DropdownStatus", 1), 1);
  PlayerPrefs::SetInt("DropdownStatus", 0);
  PlayerPrefs::SetFloat("f", 2.5f);
  PlayerPrefs::SetString("s", "v");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PreferenceStore::OpenFile(File())->GetInt("DropdownStatus", 1), 0);
  EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("s"), "v");
  PlayerPrefs::DeleteKey("s");
  EXPECT_FALSE(PlayerPrefs::HasKey("s"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("f"));
  PlayerPrefs::InstallInMemory();
  EXPECT_FALSE(PlayerPrefs::HasKey("DropdownStatus"));
}

}  // namespace
}  // namespace tuvari
