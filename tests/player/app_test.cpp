/*
 * Drives App through a fixture engine and checks how the player profile and its preference mirror
 * survive saving, restarting and damaged input. Adding the App component loads the stored entry or
 * builds a default profile, while SaveAllData and the focus and quit events write it back. An
 * entry travels as JSON, gzip and Base64, and some counters are also stored as separate preference
 * keys that take part in loading. The profile, the game constants and the preferences are static
 * state, so tests that simulate a restart clear the statics by hand and keep the preferences.
 * Later tests cover the login stamp, click sound, tween capacity and screen edges.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/platform/base64.h"
#include "engine/platform/file_io.h"
#include "engine/platform/gzip.h"
#include "engine/platform/preference_store.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_system.h"
#include "player/config.h"
#include "player/local_save.h"
#include "player/player_profile.h"
#include "tests/player/player_fixture.h"
#include "tests/player/recorded_store.h"

namespace tuvari::test {
namespace {

using Quest = GameConstants::QuestMode;
using Progression = GameConstants::QuestModeProgressionControl;

// A save written by the original build: compact JSON in its member order,
// GZip with another writer's header, Base64.
constexpr const char* kOriginalBuildEntry =
    "H4sIAAAAAAAACoVUbW/aMBD+K5U/k9Z5peQbBVohscIghU1VhUxyCRHBZrZDh6r+99lOSGi7aShC8XN3T+6eO98bWi/IEZYgeM4oCnEHrQcl50DlnNAdCgMFjLJsxlnGQQgU2gpYkaIAOR6iECF1XAJNGK8PTzT/VYKx9RI79jduYHUJBstLfdvaOAlYbnxLcBqAnTieDhnCMY+rEHA2XeLFtuXfpq7lJbhn9Uiwsbp27CQuKA4SVCFEbgenuACVkquAcVLA0yHjJIEJHKFAofMRnbHa8w6EnOUHWMSMw/QBhZ4uaUSBZ6d+IlZExltIKinu9WeA67J918HXHsZuDweOr2yP8CrmQJJKkipevWMjIVMCxRKSlqBXCTnekwyq5O5zLuSAk1jJnJJCgMIWAFQTo1DyUgP3iom9/vh0jh6+AE5LUkE/oxapGjZglJqsWsOIcBqVsmEb02Mu4RKZlnKaNuqoFmH7Rj8Y21cYh+ZBNdMTLVi80/x1cKPDkOTFqYGHjIJBFlvCoc2mwSdKV+AbRnjyyWWapkVOQX8tp5mYLxvShZrZFcCu6twj/JZzECB1xr0bO7hxsONd4dvQPWc8IUJOWJbTKN9D7eY3bk4vtB3t9kD2EOkugRrxN2QiFpID2enjkhSlCvY6SNPNCnLS5X/gOov03kERk6RQUyAuQp0zbmb60uJ3zyY9r2JGhNDkjT2wnXflse4nShXgOoGm5L83qfbsxzEcVFcilpBTq63WzMj9H5aLkfi3U0TETgzY/qAGT2f9jGS2jrdEjWCBXmqHO33ZlO2lvWtzImEG/FtOS6lqdK/9nvlhL3AdP7j12g01YDkVd4yW4sPiOt+52uLXPazXgl4BVfuU7dnMTlX/xb9Ox7SSmyq05OayapqqxSMSb4daO3X3NeKqgxjT/py9Kkw3JdrCHr6XoBv1jDtOx+vYHVcxq+0o5IrxInlkJu8WMClq1K3RYZ6meVwW8vTFZALMBtSo/f4HpxMKMMoFAAA=";

// Undoes Base64 first and gzip second, the reverse of how an entry is packed. A step that fails
// records a test failure and gives an empty string instead of dereferencing an empty optional, so
// the calling test keeps running.
std::string Decode(const std::string& stored) {
  std::optional<Bytes> gz = Base64::Decode(stored);
  EXPECT_TRUE(gz);
  std::optional<Bytes> bytes = gz ? GZip::Decompress(*gz) : std::nullopt;
  EXPECT_TRUE(bytes);
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// Profile() dereferences the static pointer unchecked, so a test must call StartApp() or
// LoadProfileEntry() before using it.
class AppTest : public PlayerTest {
 protected:
  // Adding the component is enough to run start-up: tests read the profile straight afterwards
  // without stepping a frame.
  App* StartApp() { return engine.CreateObject("App")->AddComponent<App>(); }
  PlayerProfile& Profile() { return *App::m_PlayerProfile; }
  static std::string StoredEntry() { return PlayerPrefs::GetString(App::kProfileKey); }
};

TEST_F(AppTest, FirstLaunchCreatesTheDefaultProfileAndTheFirstFocusWritesIt) {
  // Raised beforehand so that the check below proves start-up itself lowers it.
  App::loaded = true;
  App* app = StartApp();
  EXPECT_EQ(App::inst.Get(), app);
  EXPECT_FALSE(App::loaded);
  ASSERT_TRUE(App::m_PlayerProfile);
  EXPECT_EQ(Profile()._Energy, 100);
  EXPECT_TRUE(Profile()._FirstCrack);
  EXPECT_EQ(Quest::worldCycleNumber, 1);
  EXPECT_EQ(Progression::vertGap, 9.345f);
  EXPECT_EQ(Progression::horzGap, 11.9775f);
  // Start-up builds the default profile in memory only; nothing is stored until the focus event
  // below.
  EXPECT_FALSE(PlayerPrefs::HasKey(App::kProfileKey));

  engine.SendApplicationFocus(true);
  ASSERT_TRUE(PlayerPrefs::HasKey(App::kProfileKey));
  EXPECT_EQ(Decode(StoredEntry()), Json::Write(Profile().Serialize()));
}

// A default profile must already write each of these keys, so the test checks presence and not
// values, except for the cycle number, which starts at 1.
TEST_F(AppTest, EverySaveLeavesAllFourteenMirrorKeys) {
  StartApp();
  App::SaveAllData();
  for (const char* name : {"questWorldLevelNo", "questWorldNo", "questDifficultyLevelNo", "questWorldCycleNo",
                           "_CurrentRank", "_BestPipeScoreOG", "_DeathCycles", "totalDeaths", "totalPipesPassed",
                           "totalDeathsOG", "totalPipesPassedOG", "worldsCompleted", "helmetsCount", "helmetOn"})
    EXPECT_TRUE(PlayerPrefs::HasKey(PreferenceKeys::Prefixed(name))) << name;
  EXPECT_EQ(Pref("questWorldCycleNo"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::Prefixed("hasAdsRemoved")));
}

TEST_F(AppTest, SaveThenRestartReproducesTheProfile) {
  StartApp();
  Profile()._Feathers = 7.95f;
  Profile()._BestPipeScoreOG = 33;
  Profile()._NextReset = DateTime::Of(2024, 5, 6, 7, 8, 9);
  // Puts an entry in the nested tracker too, so the round trip covers more than plain members.
  Profile()._GameTracker->Stats[StatType::TotalEggs] = GameTracker::CreateStat(StatType::TotalEggs);
  Quest::currentLevel = Quest::WorldLevels::level3;
  GameConstants::totalDeaths = 12;
  ASSERT_TRUE(App::SaveAllData());
  // Taken after the save, because saving can itself change the profile, as it does with the login
  // stamp.
  const std::string saved = Profile().ToString();

  // Simulates a restart: both sets of statics are wiped while the preferences stay, so whatever
  // the next StartApp() shows must have come from storage.
  App::ResetStatics();
  GameConstants::ResetToStartValues();
  StartApp();
  EXPECT_EQ(Profile().ToString(), saved);
  EXPECT_EQ(Profile()._Feathers, 7.95f);
  EXPECT_EQ(GameConstants::totalDeaths, 12);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level3);
}

TEST_F(AppTest, ASaveOfTheOriginalBuildLoads) {
  PlayerPrefs::SetString(App::kProfileKey, kOriginalBuildEntry);
  // That device also holds the mirror.
  SetPref("_CurrentRank", 6);
  // This and the other mirror values have to agree with what the load reports below: best score
  // 41, 57 deaths. The level number counts from zero, so a stored 3 comes back as level4.
  SetPref("_BestPipeScoreOG", 41);
  SetPref("_DeathCycles", 3);
  SetPref("questWorldLevelNo", 3);
  SetPref("questDifficultyLevelNo", 3);
  SetPref("questWorldCycleNo", 1);
  SetPref("totalDeaths", 57);
  StartApp();
  const PlayerProfile& p = Profile();
  EXPECT_EQ(p._UniqueID, "9d1c5b36-7a0e-4f51-b2de-3c8a0f6e1d24");
  EXPECT_EQ(p._DeviceID, "e2b7a4c1-58f3-4d09-9a6b-71c2d3e4f5a6");
  EXPECT_EQ(p._Feathers, 15320.4f);
  EXPECT_EQ(p._FeatherRatePerMinute, 3.6f);
  EXPECT_EQ(p._CurrentRank, Enums::Rank::Silver4);
  EXPECT_EQ(p._BestPipeScoreOG, 41);
  EXPECT_EQ(p._NextReset, DateTime::Of(2024, 9, 16, 8, 30, 0));
  EXPECT_EQ(p._LastLoginTime, DateTime::Of(2024, 9, 15, 8, 29, 12));
  EXPECT_EQ(p._GameTracker->GetStatValue(StatType::LoginStreak), 4);
  EXPECT_EQ(p._GameTracker->GetStatValue(StatType::TotalPipesPassed), 612);
  EXPECT_EQ(p._PlayerTasks.size(), 2u);
  EXPECT_EQ(p._TasksCompleted, std::vector<std::string>{"tg_channel"});
  EXPECT_EQ(p._ThemeQueue.back(), Enums::Theme::SteamPunk);
  EXPECT_EQ(p._Streaks[0], true);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level4);
  EXPECT_EQ(GameConstants::totalDeaths, 57);
  // Members that the loader skips would be reported, so this checks that the whole entry was
  // understood.
  EXPECT_FALSE(Logged("ignored"));
}

TEST_F(AppTest, AnEntryOfTheOlderScramblerIsDescrambledAndParsed) {
  const std::string json = R"({"_Feathers":250,"_UniqueID":"legacy-id","_SeenNews":true})";
  for (const char* key : {"", "Zq9!kP2"}) {
    // Both passes share static state, so the profile and entry of the first must be gone before
    // the second starts.
    ResetPlayerState();
    if (*key) {
      // The key has to be installed before the text is scrambled and before App starts, so that
      // both sides work with the same one.
      Settings settings = Settings::Defaults();
      settings.legacySaveKey = key;
      Settings::Install(settings);
    }
    const std::string scrambled = LocalSaveFunctions::EncryptDecrypt(json);
    // Without this the test could pass on plain JSON that never needed descrambling.
    ASSERT_NE(scrambled, json);
    PlayerPrefs::SetString(App::kProfileKey, scrambled);
    StartApp();
    EXPECT_EQ(Profile()._Feathers, 250) << key;
    EXPECT_EQ(Profile()._UniqueID, "legacy-id") << key;
    EXPECT_TRUE(Profile()._SeenNews) << key;
    EXPECT_FALSE(Logged(Settings::Current().legacySaveKey));
  }
}

// An edited save with one number beyond the double range or a lone surrogate
// escape still loads: that member saturates or reads U+FFFD, the rest stands.
TEST_F(AppTest, AnOutOfRangeNumberOrALoneSurrogateCostsOnlyItsMember) {
  // Each member is appended after a good one of the same name, so these cases also rely on the
  // later duplicate winning: 12.5 gives way to the float maximum, and "w" to the repaired text.
  // The third case leaves _Feathers at 12.5. EF BF BD is U+FFFD in UTF-8, and the literal is split
  // before "b" because b is a hex digit and would otherwise be read as part of the last escape.
  const struct {
    const char* member;
    float feathers;
    const char* wallet;
  } cases[] = {
      {"\"_Feathers\":1e400", std::numeric_limits<float>::max(), "w"},
      {"\"_Feathers\":-1e400", -std::numeric_limits<float>::max(), "w"},
      {"\"_WalletID\":\"a\\ud800b\"", 12.5f, "a\xEF\xBF\xBD" "b"},
  };
  for (const auto& c : cases) {
    ResetPlayerState();
    // The members around the damaged one must keep their values. The trailing 1e400 puts an
    // overflow into an int member in every case, which has to stop at the int maximum.
    const std::string json = std::string("{\"_Feathers\":12.5,\"_WalletID\":\"w\",\"_Energy\":55,") + c.member +
                             ",\"_UniqueID\":\"kept-id\",\"_IdleUpgradeLevel\":1e400}";
    PlayerPrefs::SetString(App::kProfileKey, LocalSaveFunctions::CompressString(json));
    StartApp();
    SCOPED_TRACE(json);
    EXPECT_EQ(Profile()._Feathers, c.feathers);
    EXPECT_EQ(Profile()._WalletID, c.wallet);
    EXPECT_EQ(Profile()._Energy, 55);
    EXPECT_EQ(Profile()._UniqueID, "kept-id");
    EXPECT_EQ(Profile()._IdleUpgradeLevel, std::numeric_limits<int>::max());
    // A saturated or replaced value does not make the entry unreadable, so no copy is set aside
    // and no warning is logged.
    EXPECT_FALSE(PlayerPrefs::HasKey(App::kUnreadableProfileKey));
    EXPECT_FALSE(Logged("could not be read"));
  }
}

// The load path from a stored text alone (what a fuzz target drives).
TEST_F(AppTest, AStoredEntryLoadsFromItsTextAlone) {
  // No App component exists here; the static call alone has to create the profile.
  App::LoadProfileEntry(LocalSaveFunctions::CompressString("{\"_Energy\":42,\"_UniqueID\":\"u\"}"));
  ASSERT_TRUE(App::m_PlayerProfile);
  EXPECT_EQ(Profile()._Energy, 42);
  EXPECT_EQ(Profile()._UniqueID, "u");
  // The explicit length of 3 keeps the leading zero byte, at which a plain C string would end. The
  // text cannot be read, so the default energy of 100 replaces the 42 loaded before, and the copy
  // must match byte for byte.
  App::LoadProfileEntry(std::string("\x00\xFF{", 3));
  EXPECT_EQ(Profile()._Energy, 100);
  EXPECT_EQ(PlayerPrefs::GetString(App::kUnreadableProfileKey), std::string("\x00\xFF{", 3));
}

TEST_F(AppTest, AnUnreadableEntryIsKeptAsideAndAFreshProfileStarts) {
  SetPref("_BestPipeScoreOG", 70);
  PlayerPrefs::SetString(App::kProfileKey, "this is no profile at all");
  StartApp();
  EXPECT_EQ(Profile()._Energy, 100);
  EXPECT_EQ(Profile()._BestPipeScoreOG, 70);  // the mirror still applies
  EXPECT_EQ(PlayerPrefs::GetString(App::kUnreadableProfileKey), "this is no profile at all");
  EXPECT_TRUE(Logged("could not be read"));

  engine.SendApplicationFocus(false);  // the next save replaces the entry, not the copy
  EXPECT_NE(StoredEntry(), "this is no profile at all");
  EXPECT_EQ(PlayerPrefs::GetString(App::kUnreadableProfileKey), "this is no profile at all");

  // A later unreadable entry gets a copy of its own.
  PlayerPrefs::SetString(App::kProfileKey, LocalSaveFunctions::CompressString("[1,2,3]"));
  // Drops only the profile in memory. The preferences keep both the new entry and the first copy,
  // which is the situation the next start has to handle.
  App::ResetStatics();
  StartApp();
  // The entry unpacks to valid JSON, but an array is not a profile. The plain key is already taken
  // by the first copy, so this one goes under the suffix ".1" and the first stays untouched.
  EXPECT_EQ(PlayerPrefs::GetString(std::string(App::kUnreadableProfileKey) + ".1"),
            LocalSaveFunctions::CompressString("[1,2,3]"));
  EXPECT_EQ(PlayerPrefs::GetString(App::kUnreadableProfileKey), "this is no profile at all");
}

// What one write put on disk: the mirrored best score and the entry's own.
std::pair<int, int> MirrorAndEntryBest(const std::string& document) {
  // Parses the document into a store of its own, so the result shows what was written and not what
  // the live preferences hold in memory.
  PreferenceStore store;
  EXPECT_TRUE(store.ReadDocument(document));
  const int mirror = store.GetInt(PreferenceKeys::Prefixed("_BestPipeScoreOG"), -1);
  // Every step that fails ends in -1, which matches none of the scores the tests save. A missing
  // value therefore shows up as a mismatch.
  std::optional<std::string> entry = LocalSaveFunctions::DecompressString(store.GetString(App::kProfileKey));
  std::optional<JsonValue> json = entry ? Json::Parse(*entry) : std::nullopt;
  return {mirror, json ? Json::GetInt(*json, "_BestPipeScoreOG").value_or(-1) : -1};
}

// Mirror and entry go to disk in one write, so a kill can never leave a new
// mirror beside an old entry; a failed write changes neither.
TEST_F(AppTest, EverySaveIsOneAtomicWriteOfMirrorAndEntry) {
  RecordedStore store;
  store.Install();
  StartApp();
  for (int best : {10, 11, 12}) {
    Profile()._BestPipeScoreOG = best;
    // Counted just before the save, so the check below sees only the writes this one save caused.
    const size_t before = store.written.size();
    ASSERT_TRUE(App::SaveAllData());
    ASSERT_EQ(store.written.size(), before + 1) << "one write per save";
    EXPECT_EQ(MirrorAndEntryBest(store.written.back()), std::make_pair(best, best));
  }
  engine.SendApplicationFocus(false);
  engine.SendApplicationFocus(true);
  // Three saves and two focus events make five, which also shows that start-up writes nothing.
  EXPECT_EQ(store.written.size(), 5u) << "a focus save is one write too";

  // While writes fail, the file must still hold 12 in both places although the profile already
  // says 13. Once the disk accepts writes again, the same value goes out without being set a
  // second time.
  store.failWith = std::errc::no_space_on_device;
  Profile()._BestPipeScoreOG = 13;
  EXPECT_FALSE(App::SaveAllData());
  // Read from the file, because the recorder also lists attempts that failed.
  EXPECT_EQ(MirrorAndEntryBest(*FileIo::ReadAll(store.File(), PreferenceStore::kMaxFileBytes)), std::make_pair(12, 12));
  store.failWith.reset();
  ASSERT_TRUE(App::SaveAllData());
  EXPECT_EQ(MirrorAndEntryBest(*FileIo::ReadAll(store.File(), PreferenceStore::kMaxFileBytes)), std::make_pair(13, 13));
}

// A full disk fails every focus save alike: one warning, no flood, and the
// values stay in memory for the next try.
TEST_F(AppTest, AFailedWriteDuringFocusOrQuitIsLoggedOnceAndTheValuesStay) {
  RecordedStore store;
  store.failWith = std::errc::no_space_on_device;
  store.Install();
  StartApp();
  // Even rounds gain focus and odd rounds lose it, so both paths meet the full disk. Neither may
  // let an exception escape into the engine.
  for (int i = 0; i < 25; ++i) EXPECT_NO_THROW(engine.SendApplicationFocus(i % 2 == 0));
  EXPECT_NO_THROW(engine.SendApplicationQuit());
  // 25 focus events and one quit: the write is attempted every time, even though only the first
  // failure is logged.
  EXPECT_EQ(store.written.size(), 26u);
  size_t problems = 0;
  for (const LogMessage& line : Log::History()) problems += line.type != LogType::Info;
  // Counts everything above Info level, so a second message of another kind would fail the test as
  // well.
  EXPECT_EQ(problems, 1u);
  EXPECT_TRUE(Logged(std::make_error_code(std::errc::no_space_on_device).message()));
  // Answered from memory: the failed writes must not have dropped the values.
  EXPECT_TRUE(PlayerPrefs::HasKey(App::kProfileKey));
  EXPECT_FALSE(App::SaveAllData());
  store.failWith.reset();
  EXPECT_TRUE(App::SaveAllData());
  // Opens the file afresh, so this proves the values reached the disk and not just the live store.
  EXPECT_TRUE(PreferenceStore::OpenFile(store.File())->HasKey(App::kProfileKey));
}

// One mirror value edited to the wrong kind used to cost the whole store: a
// fresh profile with new ids and run totals of 0. Now only that key reads
// its default; the profile and every other counter load.
TEST_F(AppTest, AWrongKindMirrorValueCostsOnlyThatKey) {
  RecordedStore store;
  store.Install();
  StartApp();
  Profile()._UniqueID = "the-player";
  GameConstants::totalDeaths = 445;
  Profile()._BestPipeScoreOG = 80;
  ASSERT_TRUE(App::SaveAllData());
  // Matches the exact text in the stored file, with no space after the colon. A change in how the
  // store formats its JSON would break the search.
  const std::string best = "\"" + PreferenceKeys::Prefixed("_BestPipeScoreOG") + "\":80";
  // A string, a fraction and a boolean: three valid JSON values that are not the integer the key
  // needs.
  for (const char* edited : {"\"80\"", "80.5", "true"}) {
    std::string text = *FileIo::ReadAll(store.File(), PreferenceStore::kMaxFileBytes);
    ASSERT_NE(text.find(best), std::string::npos);
    text.replace(text.find(best), best.size(), "\"" + PreferenceKeys::Prefixed("_BestPipeScoreOG") + "\":" + edited);
    // The temporary stream closes at the end of this statement, so the edited text is on disk
    // before the store is opened again.
    std::ofstream(store.File(), std::ios::trunc) << text;
    // Clears the values in memory, so the next start has to read the edited file.
    ResetPlayerState();
    store.Install();
    StartApp();
    SCOPED_TRACE(edited);
    EXPECT_EQ(Profile()._UniqueID, "the-player");
    EXPECT_EQ(GameConstants::totalDeaths, 445);
    // The entry itself still says 80. Expecting 0 shows that the mirror decides this counter even
    // when its key was skipped.
    EXPECT_EQ(Profile()._BestPipeScoreOG, 0) << "the skipped key reads its default";
    EXPECT_TRUE(Logged("<prefix>_BestPipeScoreOG"));
    EXPECT_FALSE(Logged(PreferenceKeys::Prefix())) << "the secret prefix stays out of the log";
    EXPECT_FALSE(std::filesystem::exists(store.File().string() + ".corrupt"));
    // Puts 80 back on disk, since the next round searches the file for that very text.
    Profile()._BestPipeScoreOG = 80;
    ASSERT_TRUE(App::SaveAllData());
  }
}

TEST_F(AppTest, SaveAllDataWithoutAProfileDoesNothing) {
  EXPECT_FALSE(App::SaveAllData());
  EXPECT_FALSE(PlayerPrefs::HasKey(App::kProfileKey));
}

TEST_F(AppTest, LastLoginIsStampedOnlyByAKnownServerClock) {
  // Each case is judged against this clock. The stamp moves only when the clock is set and the
  // stamp is more than five minutes old: 11:55:00 stays, one tick earlier becomes 12:00:00, and a
  // future stamp is left alone. An unset stamp is MinValue, so it counts as very old once the
  // clock is known.
  const DateTime now = DateTime::Of(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  const DateTime old = DateTime::Of(2024, 6, 1, 11, 0, 0);
  struct Case {
    const char* name;
    DateTime clock;
    DateTime stamp;
    DateTime expected;
  };
  const Case cases[] = {
      {"clock unset", DateTime::MinValue(), old, old},
      {"clock unset, stamp unset", DateTime::MinValue(), DateTime::MinValue(), DateTime::MinValue()},
      {"stamp unset", now, DateTime::MinValue(), now},
      {"exactly 5 min", now, now - TimeSpan::FromMinutes(5), now - TimeSpan::FromMinutes(5)},
      {"5 min and a tick", now, now - TimeSpan::FromMinutes(5) - TimeSpan(1), now},
      {"in the future", now, now + TimeSpan::FromMinutes(30), now + TimeSpan::FromMinutes(30)},
  };
  StartApp();
  for (const Case& c : cases) {
    ServerClock::server_time_utc = c.clock;
    Profile()._LastLoginTime = c.stamp;
    App::SaveAllData();
    // The second save must change nothing, because a stamp that has just moved is no longer old
    // enough.
    App::SaveAllData();
    EXPECT_EQ(Profile()._LastLoginTime, c.expected) << c.name;
  }
}

TEST_F(AppTest, GainingAndLosingFocusSaveAlikeAndOnlyGainingResetsTheVolume) {
  StartApp();
  // A value other than full volume, so the checks can tell a reset from no change.
  AudioListener::SetVolume(0.25f);
  engine.SendApplicationFocus(false);
  EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0.25f);
  const std::string afterLoss = Decode(StoredEntry());
  // With the key removed, the entry compared below can only come from the next event. The same is
  // done before the quit.
  PlayerPrefs::DeleteKey(App::kProfileKey);
  engine.SendApplicationFocus(true);
  EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 1.0f);
  EXPECT_EQ(Decode(StoredEntry()), afterLoss);
  PlayerPrefs::DeleteKey(App::kProfileKey);
  engine.SendApplicationQuit();
  EXPECT_EQ(Decode(StoredEntry()), afterLoss);
}

TEST_F(AppTest, ButtonClickPlaysTheClipOnceAtSevenTenths) {
  App* app = StartApp();
  auto* source = engine.CreateObject("Click")->AddComponent<AudioSource>();
  auto clip = std::make_shared<AudioClip>();
  clip->name = "click";
  app->_ButtonClip = clip;
  app->_Source = source;
  // The music preference is off, yet the click must still be heard.
  SetPref("musicOff", 1);
  app->PlayButtonClip();
  RecordingAudioBackend* recorder = AudioSystem::Of(engine).Recording();
  // Asserted, since the lines below take the last event and need the list not to be empty.
  ASSERT_EQ(recorder->CountPlayed("click"), 1);
  EXPECT_EQ(recorder->Events().back().kind, AudioEventKind::OneShot);
  EXPECT_FLOAT_EQ(recorder->Events().back().volume, 0.7f);
}

TEST_F(AppTest, StartUpReservesTweenRoom) {
  StartApp();
  // Lower bounds, so more room may be reserved without breaking the test.
  EXPECT_GE(TweenSystem::Of(engine).TweenCapacity(), 200);
  EXPECT_GE(TweenSystem::Of(engine).SequenceCapacity(), 125);
}

TEST_F(AppTest, ScreenDetailsAreTheMainCamerasVisibleEdges) {
  EXPECT_EQ(Config::Screen::worldXRight, 0);
  GameObject* object = engine.CreateObject("Main Camera");
  object->SetTag(Camera::kMainCameraTag);
  object->GetTransform().SetPosition(Vector3(2, 1, -10));
  auto* camera = object->AddComponent<Camera>();
  camera->SetOrthographicSize(10);
  camera->SetAspect(0.5f);
  // The orthographic size is half the visible height, so 10 up and down from y = 1 gives -9 and
  // 11. Half the width is 10 * 0.5 = 5, which gives -3 and 7 around x = 2.
  App::SetScreenDetails();
  EXPECT_FLOAT_EQ(Config::Screen::worldXLeft, -3);
  EXPECT_FLOAT_EQ(Config::Screen::worldXRight, 7);
  EXPECT_FLOAT_EQ(Config::Screen::worldYBottom, -9);
  EXPECT_FLOAT_EQ(Config::Screen::worldYTop, 11);
  // The edges are static and the check at the top expects 0, so they are put back for whatever
  // runs next in this process.
  Config::Screen::worldXLeft = Config::Screen::worldXRight = Config::Screen::worldYBottom = Config::Screen::worldYTop = 0;
}

}  // namespace
}  // namespace tuvari::test
