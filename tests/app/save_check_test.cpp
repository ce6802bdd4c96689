/*
 * Checks SaveCheck against a real save: the fixture lets the game write prefs.json, and the tests
 * then inspect it intact, damaged, replaced by a special file or removed. Damage goes either
 * straight into the file or through Edit and EditEntry, which rewrite single preferences or
 * members of the compressed profile entry. Totals taken from the sound save serve as the earlier
 * state for the checks that compare two points in time.
 */
#include "app/save_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/file_io.h"
#include "engine/platform/json.h"
#include "player/local_save.h"
#include "player/preference_keys.h"
#include "tests/scenes/session_fixture.h"
#include "tests/support/special_files.h"
#include "tests/support/temp_dir.h"

namespace tuvari::test {
namespace {

namespace fs = std::filesystem;

// A data folder saved by the game itself, then damaged one way at a time.
class SaveCheckTest : public ::testing::Test {
 protected:
  // The counters and the profile are static, so ResetGameState runs before and after each test.
  // The profile is filled in only after the App component has been added. The numbers differ from
  // each other so that a mixed-up total shows, and 7 total deaths against 6 in the tracker give
  // the lag of 1 that a test expects.
  SaveCheckTest() {
    ResetGameState();
    PlayerPrefs::Install(PreferenceStore::OpenFile(Prefs()));
    engine.CreateObject("App")->AddComponent<App>();
    GameConstants::totalDeaths = 7;
    GameConstants::ClassicMode::totalDeathsOG = 5;
    App::m_PlayerProfile->_DeathCycles = 1;
    App::m_PlayerProfile->_BestPipeScoreOG = 12;
    Stat(StatType::TotalDeaths, 6);
    EXPECT_TRUE(App::SaveAllData());
  }
  ~SaveCheckTest() override { ResetGameState(); }

  fs::path Prefs() const { return temp.Path() / "prefs.json"; }
  static void Stat(StatType type, int value) {
    auto& stats = App::m_PlayerProfile->_GameTracker->Stats;
    stats[type] = GameTracker::CreateStat(type);
    stats[type]->Value = value;
  }
  // Changes the stored file through a store of its own.
  void Edit(const std::function<void(PreferenceStore&)>& change) {
    // Loads the file afresh and saves it back; the store installed for the game is not the one
    // being changed.
    auto store = PreferenceStore::OpenFile(Prefs());
    change(*store);
    ASSERT_TRUE(store->Save());
  }
  // Unpacks the profile entry, applies the change and packs it again. The entry must still decode
  // and parse, because the results are dereferenced without a test.
  void EditEntry(const std::function<void(JsonValue&)>& change) {
    Edit([&](PreferenceStore& store) {
      JsonValue entry = *Json::Parse(*LocalSaveFunctions::DecompressString(store.GetString(App::kProfileKey)));
      change(entry);
      store.SetString(App::kProfileKey, LocalSaveFunctions::CompressString(Json::Write(entry)));
    });
  }
  SaveCheck Check(const std::optional<SaveTotals>& previous = std::nullopt) {
    return SaveCheck::Of(temp.Path(), previous);
  }
  static bool Mentions(const SaveCheck& check, const std::string& text) {
    for (const std::string& problem : check.problems)
      if (problem.find(text) != std::string::npos) return true;
    return false;
  }

  // Declared before the engine, so the folder exists first and is removed last.
  testing::TempDir temp;
  Engine engine;
};

TEST_F(SaveCheckTest, ASoundSavePassesAndItsTotalsRoundTrip) {
  const SaveCheck check = Check();
  // The streamed message is evaluated only on failure, when there is a first problem to show.
  ASSERT_TRUE(check.Ok()) << check.problems.front();
  EXPECT_EQ(check.totals.counts.at("totalDeaths"), 7);
  EXPECT_EQ(check.totals.counts.at("totalDeathsOG"), 5);
  EXPECT_EQ(check.totals.counts.at("_GameTracker.TotalDeaths"), 6);
  EXPECT_EQ(check.totals.counts.at("_BestPipeScoreOG"), 12);
  EXPECT_EQ(check.totals.uniqueId, App::m_PlayerProfile->_UniqueID);
  EXPECT_EQ(check.totals.TrackerDeathLag(), 1);
  const SaveTotals back = SaveTotals::FromText(check.totals.ToText());
  EXPECT_EQ(back.counts, check.totals.counts);
  EXPECT_EQ(back.uniqueId, check.totals.uniqueId);
  EXPECT_TRUE(Check(back).Ok()) << "the same save again";
}

TEST_F(SaveCheckTest, EachKindOfDamageIsFound) {
  // Taken before any damage. Cases such as a total going backwards, a changed player id or a
  // missing file need this earlier state to be noticed.
  const SaveTotals sound = Check().totals;
  // Each case names its damage, causes it and gives a fragment that at least one reported problem
  // must contain; further problems are allowed. The lambdas run in the loop below, not while the
  // table is built.
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* found;
  } cases[] = {
      {"not JSON", [&] { std::ofstream(Prefs()) << "{\"ints\":"; }, "not a preference document"},
      {"a wrong-kind entry",
       [&] { std::ofstream(Prefs()) << "{\"ints\":{\"" + PreferenceKeys::Prefixed("totalDeaths") + "\":\"7\"}}"; },
       "skipped"},
      {"an entry that does not decode",
       [&] { Edit([](PreferenceStore& s) { s.SetString(App::kProfileKey, "plain text"); }); }, "no Base64"},
      {"an entry that is no object",
       [&] { Edit([](PreferenceStore& s) { s.SetString(App::kProfileKey, LocalSaveFunctions::CompressString("[1]")); }); },
       "no JSON object"},
      {"a file kept aside", [&] { std::ofstream(temp.Path() / "prefs.json.corrupt.2") << "x"; }, "corrupt"},
      {"an entry kept as unreadable",
       [&] { Edit([](PreferenceStore& s) { s.SetString(App::kUnreadableProfileKey, "x"); }); }, "unreadable"},
      {"a new mirror beside an old entry",
       [&] { Edit([](PreferenceStore& s) { s.SetInt(PreferenceKeys::Prefixed("_DeathCycles"), 0); }); },
       "disagree on _DeathCycles: 0 and 1"},
      {"a mirror member missing",
       [&] { Edit([](PreferenceStore& s) { s.DeleteKey(PreferenceKeys::Prefixed("questWorldCycleNo")); }); },
       "disagree on questWorldCycleNo: absent and 1"},
      {"the tracker ahead of the mirror",
       [&] { EditEntry([](JsonValue& e) { e["_GameTracker"]["TotalDeaths"]["Value"] = 8; }); }, "ahead"},
      {"the tracker ahead, as the game reads a statistic named by its number",
       [&] {
         EditEntry([](JsonValue& e) {
           // The named member is removed, so the value can come only from the key "8". The check
           // must still report it as TotalDeaths, with 9 ahead of the mirror's 7.
           e["_GameTracker"].erase("TotalDeaths");
           e["_GameTracker"]["8"] = JsonValue::object({{"Value", 9}});
         });
       },
       "TotalDeaths (9) is ahead"},
      {"a total gone backwards",
       [&] { Edit([](PreferenceStore& s) { s.SetInt(PreferenceKeys::Prefixed("totalDeathsOG"), 4); }); },
       "totalDeathsOG went backwards: 5 -> 4"},
      {"a fresh profile in place of the saved one",
       [&] { EditEntry([](JsonValue& e) { e["_UniqueID"] = "another-player"; }); }, "player id changed"},
      {"the file gone", [&] { fs::remove(Prefs()); }, "prefs.json is gone"},
      {"the entry gone", [&] { Edit([](PreferenceStore& s) { s.DeleteKey(App::kProfileKey); }); }, "entry is gone"},
  };
  // The exact text of the sound file, read before the first damage and written back after each
  // case.
  const std::string original = *FileIo::ReadAll(Prefs(), PreferenceStore::kMaxFileBytes);
  for (const auto& c : cases) {
    c.damage();
    const SaveCheck check = Check(sound);
    EXPECT_FALSE(check.Ok()) << c.name;
    // Unlike the sound-save test, this can fail with no problems at all, so front() needs the
    // empty test.
    EXPECT_TRUE(Mentions(check, c.found)) << c.name << ": " << (check.problems.empty() ? "" : check.problems.front());
    // Clears files that a case left beside prefs.json, such as the one kept aside, which would
    // otherwise be reported in the next case too.
    for (const fs::directory_entry& entry : fs::directory_iterator(temp.Path()))
      if (entry.path() != Prefs()) fs::remove(entry.path());
    std::ofstream(Prefs(), std::ios::trunc) << original;
    // Stops the test if the save is not sound again, since the following cases would then fail for
    // the wrong reason.
    ASSERT_TRUE(Check(sound).Ok()) << "restored after " << c.name;
  }
}

// What stands at prefs.json after a kill is reported, never waited on (a
// FIFO) or read for ever (a link to /dev/zero).
TEST_F(SaveCheckTest, APrefsFileThatIsRefusedIsReported) {
  for (const testing::RefusedFile& refused : testing::RefusedFiles(64, "{}")) {
    SCOPED_TRACE(refused.kind);
    // The previous round left its own refused file at this path, so it is cleared before the next
    // one is made.
    fs::remove_all(Prefs());
    ASSERT_TRUE(refused.make(Prefs()));
    const SaveCheck check = Check();
    EXPECT_FALSE(check.Ok());
    EXPECT_TRUE(Mentions(check, "prefs.json cannot be read: " + refused.reason));
  }
}

// A missing file is a problem only when earlier totals show that there was a save: empty totals
// pass here, while the sound ones make "the file gone" fail above.
TEST_F(SaveCheckTest, AFolderWithoutASaveYetPasses) {
  fs::remove(Prefs());
  EXPECT_TRUE(Check().Ok());
  EXPECT_TRUE(Check(SaveTotals{}).Ok());
}

}  // namespace
}  // namespace tuvari::test
