/*
 * Pins the JSON form of a player profile: member names, their order, number and date formats, and
 * how damaged input is read. Serialize builds the object from the profile and the static quest
 * position, and also refreshes the preference mirror; Deserialize reads members one by one, but
 * for mirrored values such as rank, best score and quest position the mirror has the last word.
 * Tests that load such values therefore depend on what the store holds at that moment. GetMetadata
 * and ToString give a reduced object and the plain save text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/platform/guid.h"
#include "engine/platform/json.h"
#include "player/player_profile.h"
#include "tests/player/player_fixture.h"

namespace tuvari::test {
namespace {

using Theme = Enums::Theme;
using Task = Enums::GameTaskType;
using Quest = GameConstants::QuestMode;

// A text that is no JSON object marks the test as failed but does not stop it. Unparsable text
// then gives an empty object, so the caller never dereferences an empty optional.
JsonValue ParseObject(std::string_view text) {
  std::optional<JsonValue> json = Json::Parse(text);
  EXPECT_TRUE(json && json->is_object()) << text;
  return json ? *json : JsonValue::object();
}

// Supplies one fully populated profile, whose expected save is spelled out in kGoldenMembers. A
// change to a value here needs the matching change there.
class ProfileJsonTest : public PlayerTest {
 protected:
  // A profile with every kind of member set to a value of its own.
  static PlayerProfile FixedProfile() {
    PlayerProfile p;
    p._UniqueID = "0f8e2a3b-1c2d-4e5f-8a9b-0c1d2e3f4a5b";
    p._DeviceID = "5b4a3f2e-1d0c-4b9a-8f5e-4d2c1b3a2e0f";
    // Themes are saved by number in queue order, so this becomes [0,4,1,3,2]. The order differs
    // from the numeric one, which would expose a writer that sorts.
    p._ThemeQueue = {Theme::OG, Theme::Cactus, Theme::Retro, Theme::SteamPunk, Theme::Forest};
    p._CurrentRank = Enums::Rank::Gold3;
    p._EggProgress = 3;
    p._WalletID = "UQabc";
    p._Vendor = "notcoin";
    p._DeathCycles = 2;
    p._IdleUpgradeLevel = 4;
    p._IdleUpgradePos = 1;
    p._BestPipeScoreOG = 87;
    p._EnergyAdsWatched = 1;
    p._Feathers = 1000;
    p._NewsRead = 2;
    p._Energy = 90;
    p._CollectedFeathers = 17;
    p._EggImage = 3;
    p._FirstCrack = false;
    p._SeenNews = true;
    p._FollowX = true;
    p._WalletConnected = true;
    p._EarnTut = true;
    p._CollectedDaily = true;
    p._OfflineEarningsRV = false;
    p._SentWeek = 5;
    // Month, day and time parts all differ, so a swapped pair shows up: this must be saved as
    // 03/04/2024 05:06:07, month first.
    p._NextReset = DateTime::Of(2024, 3, 4, 5, 6, 7);
    p._LastLoginTime = DateTime::Of(2024, 12, 31, 23, 59, 59);
    // A daily stat carries its last play time and intervals besides the value, while the
    // TotalDeaths stat below is saved with its Value alone. The pair covers both shapes of a
    // tracker entry.
    auto wins = std::make_shared<DailyWinsStat>();
    wins->Value = 1;
    wins->LastPlayed = DateTime::Of(2024, 3, 3, 10, 0, 0);
    p._GameTracker->Stats[StatType::DailyWins] = wins;
    auto deaths = GameTracker::CreateStat(StatType::TotalDeaths);
    deaths->Value = 5;
    p._GameTracker->Stats[StatType::TotalDeaths] = deaths;
    p._AdOfferAcceptedToday = true;
    p._NextShareReset = DateTime::Of(2025, 1, 2, 3, 4, 5);
    p._TasksCompleted = {"follow_x"};
    p._TaskBatch = {"OpenAnEgg"};
    // A float is widened to double when written, so 7.95f appears as 7.949999809265137. The 12.5f
    // on the next line is exact in binary and stays 12.5.
    p._FeatherRatePerMinute = 7.95f;
    p._CurrentFeathersBonus = 12.5f;
    p._GameLevel = 7;
    p._Streaks = {true, false, true, false};
    // The map sorts by task number, so OpenAnEgg is saved first although it is listed second here.
    p._PlayerTasks = {{Task::Play3DaysInARow, 1}, {Task::OpenAnEgg, 1}};
    // The quest position is static, so calling FixedProfile changes it for the whole process, not
    // just for the returned profile. Levels are saved counted from zero: level4 as 3 and level14
    // as 13.
    Quest::currentWorld = Theme::Forest;
    Quest::currentLevel = Quest::WorldLevels::level4;
    Quest::currentDifficultyLevel = Quest::DifficultyLevels::level14;
    Quest::worldCycleNumber = 2;
    return p;
  }
};

// The save of FixedProfile, member by member, in the order it is written.
const std::vector<std::pair<std::string, std::string>> kGoldenMembers = {
    {"_SaveVesrion", "0"},
    {"_CurrentRank", "12"},
    {"_EggProgress", "3"},
    {"_WalletID", "\"UQabc\""},
    {"_Vendor", "\"notcoin\""},
    {"_UniqueID", "\"0f8e2a3b-1c2d-4e5f-8a9b-0c1d2e3f4a5b\""},
    {"_DeviceID", "\"5b4a3f2e-1d0c-4b9a-8f5e-4d2c1b3a2e0f\""},
    {"_DeathCycles", "2"},
    {"_IdleUpgradeLevel", "4"},
    {"_IdleUpgradePos", "1"},
    {"_BestPipeScoreOG", "87"},
    {"_EnergyAdsWatched", "1"},
    {"_Feathers", "1000"},
    {"_NewsRead", "2"},
    {"_Energy", "90"},
    {"_CollectedFeathers", "17"},
    {"_EggImage", "3"},
    {"_FirstCrack", "false"},
    {"_SeenNews", "true"},
    {"_FollowX", "true"},
    {"_FollowTG", "false"},
    {"_FollowTG2", "false"},
    {"_FollowYT", "false"},
    {"_WalletConnected", "true"},
    {"_EarnTut", "true"},
    {"_InviteTut", "false"},
    {"_OutOfEnergyAds", "\"01/01/0001 00:00:00\""},
    {"_EarnUnlocked", "false"},
    {"_CollectedDaily", "true"},
    {"_DoneDailyShare", "false"},
    {"_DoneDailyLeaderboardShare", "false"},
    {"_OfflineEarningsRV", "false"},
    {"_SentWeek", "5"},
    {"_NextReset", "\"03/04/2024 05:06:07\""},
    {"_LastLoginTime", "\"12/31/2024 23:59:59\""},
    {"_GameTracker",
     "{\"DailyWins\":{\"Value\":1,\"LastPlayed\":\"03/03/2024 10:00:00\",\"ResetPeriod\":\"2.00:00:00\","
     "\"MinIncrementInterval\":\"1.00:00:00\"},\"TotalDeaths\":{\"Value\":5}}"},
    {"_AdOfferLastReset", "\"01/01/0001 00:00:00\""},
    {"_AdOfferAcceptedToday", "true"},
    {"_NextShareReset", "\"01/02/2025 03:04:05\""},
    {"_OutOfEnergy", "\"01/01/0001 00:00:00\""},
    {"_TasksCompleted", "[\"follow_x\"]"},
    {"_TaskBatch", "[\"OpenAnEgg\"]"},
    {"_FeatherRatePerMinute", "7.949999809265137"},
    {"_CurrentCoinsBonus", "0"},
    {"_CurrentFeathersBonus", "12.5"},
    {"_GameLevel", "7"},
    {"_Streaks", "[true,false,true,false]"},
    {"_PlayerTasks", "{\"OpenAnEgg\":1,\"Play3DaysInARow\":1}"},
    {"_ThemeQueue", "[0,4,1,3,2]"},
    {"questWorldNo", "2"},
    {"questWorldLevelNo", "3"},
    {"questDifficultyLevelNo", "13"},
    {"questWorldCycleNo", "2"},
};

std::string GoldenText() {
  std::string text = "{";
  // Only the opening brace is in the text before the first member, so a size above 1 means that a
  // comma is due.
  for (const auto& [key, value] : kGoldenMembers) text += (text.size() > 1 ? ",\"" : "\"") + key + "\":" + value;
  return text + "}";
}

TEST_F(ProfileJsonTest, FixedProfileSavesTheGoldenTextMemberByMember) {
  const JsonValue json = FixedProfile().Serialize();
  // Stops the test on a different member count, because the loop below indexes kGoldenMembers with
  // no bounds check of its own.
  ASSERT_EQ(json.size(), kGoldenMembers.size());
  size_t i = 0;
  for (const auto& [key, value] : json.items()) {
    EXPECT_EQ(key, kGoldenMembers[i].first) << "member " << i;
    EXPECT_EQ(Json::Write(value), kGoldenMembers[i].second) << key;
    ++i;
  }
  EXPECT_EQ(Json::Write(json), GoldenText());
}

TEST_F(ProfileJsonTest, FreshProfileHasTheConstructorDefaults) {
  const PlayerProfile fresh;
  const JsonValue json = fresh.Serialize();
  EXPECT_EQ(json.begin().key(), "_SaveVesrion");
  EXPECT_EQ(json["_SaveVesrion"], 0);
  // An empty task map is left out altogether, whereas an empty game tracker is still written as
  // {}.
  EXPECT_FALSE(json.contains("_PlayerTasks"));
  EXPECT_FALSE(json.contains("_SaveVersion"));
  EXPECT_EQ(Json::Write(json["_Streaks"]), "[false,false,false,false]");
  EXPECT_EQ(json["_ThemeQueue"].size(), 5u);
  EXPECT_EQ(json["_ThemeQueue"][0], 0);
  for (const char* date : {"_OutOfEnergyAds", "_NextReset", "_LastLoginTime", "_AdOfferLastReset", "_NextShareReset",
                           "_OutOfEnergy"})
    EXPECT_EQ(json[date], "01/01/0001 00:00:00") << date;
  EXPECT_EQ(json["_Energy"], 100);
  EXPECT_EQ(json["_EggImage"], -1);
  EXPECT_EQ(json["_NewsRead"], -1);
  EXPECT_EQ(json["_FirstCrack"], true);
  EXPECT_EQ(json["_OfflineEarningsRV"], true);
  EXPECT_EQ(Json::Write(json["_GameTracker"]), "{}");
  EXPECT_EQ(fresh.playerprefPrefixKey.size(), 18u);
  EXPECT_EQ(fresh.playerprefPrefixKey, Settings::Current().preferenceKeyPrefix);
}

TEST_F(ProfileJsonTest, FreshProfilesHaveNewIdsAndEveryThemeOnceAfterOG) {
  const PlayerProfile a;
  const PlayerProfile b;
  EXPECT_NE(a._UniqueID, b._UniqueID);
  EXPECT_NE(a._UniqueID, a._DeviceID);
  EXPECT_TRUE(Guid::Parse(a._DeviceID));
  EXPECT_EQ(a._UniqueID.size(), 36u);
  for (const PlayerProfile* p : {&a, &b}) {
    ASSERT_EQ(p->_ThemeQueue.size(), 5u);
    EXPECT_EQ(p->_ThemeQueue.front(), Theme::OG);
    // Only OG has a fixed place at the front; the order of the other four is not checked. Sorting
    // a copy proves that each theme occurs exactly once.
    std::vector<Theme> sorted(p->_ThemeQueue.begin(), p->_ThemeQueue.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<Theme>{Theme::OG, Theme::Retro, Theme::Forest, Theme::SteamPunk, Theme::Cactus}));
  }
}

TEST_F(ProfileJsonTest, SerializeThenDeserializeReproducesEverySavedField) {
  const PlayerProfile original = FixedProfile();
  const std::string saved = Json::Write(original.Serialize());
  // Wipes the static quest position, so the load has to restore it. Serialize has already filled
  // the mirror; without that, rank, best score and quest position would come back as defaults and
  // the two texts would differ.
  GameConstants::ResetToStartValues();
  PlayerProfile loaded;
  loaded._SaveVersion = 0;
  loaded.Deserialize(ParseObject(saved));
  EXPECT_EQ(Json::Write(loaded.Serialize()), saved);
  EXPECT_EQ(loaded._SaveVersion, 0);
  EXPECT_EQ(loaded._NextShareReset, original._NextShareReset);
  EXPECT_EQ(loaded._GameTracker->GetStat(StatType::DailyWins)->Value, 1);
  EXPECT_EQ(Quest::currentDifficultyLevel, Quest::DifficultyLevels::level14);
}

TEST_F(ProfileJsonTest, MessengerIdentityIsNeverSavedNorRead) {
  PlayerProfile p;
  p._TGHandle = "handle";
  p._tgID = "42";
  p._tg_init_str = "init";
  const std::string saved = Json::Write(p.Serialize());
  // The ID value 42 is not searched for, since the random hexadecimal IDs in the save could
  // contain those digits by chance.
  for (const char* text : {"handle", "_TGHandle", "_tgID", "_tg_init_str", "init"})
    EXPECT_EQ(saved.find(text), std::string::npos) << text;
  p.Deserialize(ParseObject(R"({"_TGHandle":"other","_tgID":"7","_tg_init_str":"x"})"));
  EXPECT_EQ(p._TGHandle, "handle");
  EXPECT_EQ(p._tgID, "42");
  EXPECT_EQ(p._tg_init_str, "init");
}

TEST_F(ProfileJsonTest, ReaderReadsSaveVersionUnderItsOwnSpelling) {
  PlayerProfile p;
  // The spelling that Serialize writes is not the one Deserialize looks for, so this 4 is ignored
  // and only the second text sets the field.
  p.Deserialize(ParseObject(R"({"_SaveVesrion":4})"));
  EXPECT_EQ(p._SaveVersion, 0);
  p.Deserialize(ParseObject(R"({"_SaveVersion":4})"));
  EXPECT_EQ(p._SaveVersion, 4);
}

TEST_F(ProfileJsonTest, WalletConnectedFollowsTheWalletIdOnlyWhenTheMemberIsThere) {
  struct Case {
    const char* json;
    bool prior;
    bool expected;
  };
  // With the member present, the result is true if it says true or if the wallet ID has content
  // once quotes, blanks and the word null in any case are discounted. So "abc" in quotes turns
  // false into true, while quotes around a blank do not. With the member absent, the prior value
  // stays, even beside a filled wallet ID.
  const Case cases[] = {
      {R"({"_WalletConnected":false,"_WalletID":"\"abc\""})", false, true},
      {R"({"_WalletConnected":false,"_WalletID":" null "})", false, false},
      {R"({"_WalletConnected":false,"_WalletID":"NULL"})", false, false},
      {R"({"_WalletConnected":false,"_WalletID":"\" \""})", false, false},
      {R"({"_WalletConnected":false,"_WalletID":""})", false, false},
      {R"({"_WalletConnected":true,"_WalletID":""})", false, true},
      {R"({"_WalletID":"abc"})", false, false},
      {R"({"_WalletID":""})", true, true},
  };
  for (const Case& c : cases) {
    PlayerProfile p;
    p._WalletConnected = c.prior;
    p.Deserialize(ParseObject(c.json));
    EXPECT_EQ(p._WalletConnected, c.expected) << c.json;
  }
}

TEST_F(ProfileJsonTest, StreaksTakeAtMostFourElementsAndLeaveTheRest) {
  PlayerProfile p;
  p.Deserialize(ParseObject(R"({"_Streaks":[true,true,true,true,true,true]})"));
  EXPECT_EQ(p._Streaks, (std::array<bool, 4>{true, true, true, true}));
  PlayerProfile q;
  q._Streaks = {false, false, true, true};
  // Elements are copied by position: the two given values replace the first two streaks, and the
  // last two keep their earlier true.
  q.Deserialize(ParseObject(R"({"_Streaks":[true,false]})"));
  EXPECT_EQ(q._Streaks, (std::array<bool, 4>{true, false, true, true}));
}

TEST_F(ProfileJsonTest, ThemeQueueRefillsTheMissingWorldsButNotOG) {
  struct Case {
    const char* json;
    std::deque<Theme> expected;
  };
  // The loaded array replaces the fresh queue, then missing worlds are appended in the order
  // Retro, Forest, Cactus, SteamPunk. In the last case 9, -1 and "x" are dropped, leaving OG and
  // Forest, and then Retro, Cactus and SteamPunk follow. An empty array ends with four entries,
  // because OG is not added back.
  const Case cases[] = {
      {R"({"_ThemeQueue":[0]})", {Theme::OG, Theme::Retro, Theme::Forest, Theme::Cactus, Theme::SteamPunk}},
      {R"({"_ThemeQueue":[]})", {Theme::Retro, Theme::Forest, Theme::Cactus, Theme::SteamPunk}},
      {R"({"_ThemeQueue":[3,0,1,2,4]})", {Theme::SteamPunk, Theme::OG, Theme::Retro, Theme::Forest, Theme::Cactus}},
      // An entry outside the themes is dropped (and logged), never stored.
      {R"({"_ThemeQueue":[0,9,-1,"x",2]})", {Theme::OG, Theme::Forest, Theme::Retro, Theme::Cactus, Theme::SteamPunk}},
  };
  for (const Case& c : cases) {
    PlayerProfile p;
    p.Deserialize(ParseObject(c.json));
    EXPECT_EQ(p._ThemeQueue, c.expected) << c.json;
  }
  EXPECT_TRUE(Logged("_ThemeQueue"));
}

TEST_F(ProfileJsonTest, PlayerTasksAddKnownNamesAndLogTheOthers) {
  PlayerProfile p;
  p._PlayerTasks[Task::ConnectWallet] = 1;
  // Entries are merged into the existing map, so ConnectWallet survives. A numeric name is
  // accepted as a task number: "2" means CrossFinishLine, while "13" is a number with no task
  // behind it.
  p.Deserialize(ParseObject(R"({"_PlayerTasks":{"OpenAnEgg":1,"NoSuchTask":1,"2":3,"13":1}})"));
  EXPECT_EQ(p._PlayerTasks,
            (std::map<Task, int>{{Task::OpenAnEgg, 1}, {Task::CrossFinishLine, 3}, {Task::ConnectWallet, 1}}));
  bool namedBadMember = false, namedOutOfRange = false;
  for (const LogMessage& line : Log::History()) {
    if (line.type != LogType::Error) continue;
    // The flags gather over all error lines, so the two rejected names may be logged in separate
    // messages and in either order.
    namedBadMember |= line.message.find("NoSuchTask") != std::string::npos;
    namedOutOfRange |= line.message.find("13") != std::string::npos;
  }
  EXPECT_TRUE(namedBadMember);
  EXPECT_TRUE(namedOutOfRange);
}

TEST_F(ProfileJsonTest, MirrorDefaultsWinOverTheJsonOnADeviceWithoutTheMirror) {
  PlayerProfile p;
  p.Deserialize(ParseObject(
      R"({"_CurrentRank":7,"_BestPipeScoreOG":50,"_DeathCycles":3,"questWorldNo":2,"questWorldCycleNo":4,"_Feathers":5})"));
  // The store is empty, so the mirror supplies defaults that replace the rank 7 and the score 50
  // from the JSON. _Feathers is not mirrored and keeps its loaded 5.
  EXPECT_EQ(p._CurrentRank, Enums::Rank::Bronze5);
  EXPECT_EQ(p._BestPipeScoreOG, 0);
  EXPECT_EQ(p._DeathCycles, 0);
  EXPECT_EQ(Quest::currentWorld, Theme::OG);
  EXPECT_EQ(Quest::worldCycleNumber, 1);
  EXPECT_EQ(p._Feathers, 5);
}

TEST_F(ProfileJsonTest, StoredMirrorWinsOverTheJson) {
  SetPref("_BestPipeScoreOG", 80);
  SetPref("_CurrentRank", 9);
  PlayerProfile p;
  p.Deserialize(ParseObject(R"({"_BestPipeScoreOG":50,"_CurrentRank":3})"));
  EXPECT_EQ(p._BestPipeScoreOG, 80);
  // Ranks count up from Bronze5 at 0, with Bronze1 at 4 and Silver1 at 9, so the stored 9 wins
  // over the 3 in the JSON.
  EXPECT_EQ(p._CurrentRank, Enums::Rank::Silver1);
}

TEST_F(ProfileJsonTest, DatesThatAreNoDatesLoadAsUnset) {
  PlayerProfile p;
  p._NextReset = DateTime::Of(2024, 1, 1);
  p._OutOfEnergy = DateTime::Of(2024, 1, 1);
  p._LastLoginTime = DateTime::Of(2024, 1, 1);
  // Dates are read month first, so 13/01/2024 has no valid month. Text that fails to parse resets
  // the field to MinValue rather than keeping the 2024 date.
  p.Deserialize(ParseObject(R"({"_NextReset":"13/01/2024 00:00:00","_OutOfEnergy":"soon","_LastLoginTime":5})"));
  EXPECT_EQ(p._NextReset, DateTime::MinValue());
  EXPECT_EQ(p._OutOfEnergy, DateTime::MinValue());
  EXPECT_EQ(p._LastLoginTime, DateTime::Of(2024, 1, 1));  // a number is no date text: kept
}

TEST_F(ProfileJsonTest, AbsentAndNullMembersKeepTheCurrentValues) {
  PlayerProfile p;
  p._Feathers = 12;
  p._Vendor = "v";
  p._TaskBatch = {"a"};
  // A null member counts as absent: it neither clears the text or list nor sets the number to
  // zero.
  p.Deserialize(ParseObject(R"({"_Feathers":null,"_Vendor":null,"_TaskBatch":null})"));
  EXPECT_EQ(p._Feathers, 12);
  EXPECT_EQ(p._Vendor, "v");
  EXPECT_EQ(p._TaskBatch, std::vector<std::string>{"a"});
}

// Values from an edited save or the server's metadata: nothing here may abort
// the load or put an undefined value into a field that indexes a table.
TEST_F(ProfileJsonTest, HostileValuesAreTreatedAsAbsentOrSaturate) {
  PlayerProfile p;
  p._CollectedFeathers = 4;
  p._FirstCrack = true;
  p._WalletID = "w";
  p._GameTracker->Stats[StatType::TotalEggs] = GameTracker::CreateStat(StatType::TotalEggs);
  p.Deserialize(ParseObject(R"({
      "_CurrentRank": 99, "questWorldNo": 7, "questWorldLevelNo": -1, "questDifficultyLevelNo": 25,
      "_Energy": 1e300, "_EggImage": -1e300, "_Feathers": 1e300, "_NewsRead": 3.9,
      "_CollectedFeathers": "12", "_FirstCrack": 0, "_WalletID": 5, "_Streaks": {"a": true},
      "_GameTracker": [1, 2], "_PlayerTasks": [1], "_TasksCompleted": "x"})"));
  // Numbers too large for the field stop at its limit instead of wrapping: 1e300 becomes the
  // largest int here and the largest finite float for _Feathers. Within range the fraction is cut
  // off, so 3.9 loads as 3.
  EXPECT_EQ(p._Energy, 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, and negating it would give a
  // wider type.
  EXPECT_EQ(p._EggImage, -2147483647 - 1);
  EXPECT_EQ(p._Feathers, std::numeric_limits<float>::max());
  EXPECT_EQ(p._NewsRead, 3);
  // From here on the JSON type is the wrong one. Nothing is converted, neither "12" to a number
  // nor 0 to false, and the earlier value stays.
  EXPECT_EQ(p._CollectedFeathers, 4);
  EXPECT_TRUE(p._FirstCrack);
  EXPECT_EQ(p._WalletID, "w");
  EXPECT_EQ(p._GameTracker->Stats.size(), 1u);
  EXPECT_TRUE(Logged("_CurrentRank"));
  EXPECT_TRUE(Logged("questWorldNo"));
  EXPECT_TRUE(Logged("_CollectedFeathers"));
}

TEST_F(ProfileJsonTest, OutOfRangeQuestAndRankMembersLeaveTheLoadedMirrorValues) {
  SetPref("questWorldNo", 3);
  SetPref("_CurrentRank", 4);
  PlayerProfile p;
  // 12 and -3 are rejected, so the stored 3 and 4 remain in force as SteamPunk and Bronze1.
  p.Deserialize(ParseObject(R"({"questWorldNo":12,"_CurrentRank":-3,"questWorldLevelNo":2})"));
  EXPECT_EQ(Quest::currentWorld, Theme::SteamPunk);
  EXPECT_EQ(p._CurrentRank, Enums::Rank::Bronze1);
  EXPECT_EQ(Quest::currentLevel, Quest::WorldLevels::level1);  // the mirror's default wins here too
}

TEST_F(ProfileJsonTest, MetadataHoldsTheReducedMembersInOrder) {
  PlayerProfile p = FixedProfile();
  const JsonValue metadata = p.GetMetadata();
  std::vector<std::string> keys;
  for (const auto& [key, value] : metadata.items()) keys.push_back(key);
  // The order is part of the check, and it differs from the full save: the rates come first and
  // the rank last. The profile and device IDs and the wallet ID are not among these members.
  EXPECT_EQ(keys, (std::vector<std::string>{"_FeatherRatePerMinute", "_CurrentCoinsBonus", "_CurrentFeathersBonus",
                                            "_IdleUpgradeLevel", "_IdleUpgradePos", "_BestPipeScoreOG", "_FollowX",
                                            "_FollowTG", "_FollowTG2", "_FollowYT", "_WalletConnected", "_Streaks",
                                            "_PlayerTasks", "_GameTracker", "_CurrentRank"}));
  EXPECT_EQ(Json::Write(metadata["_FeatherRatePerMinute"]), "7.949999809265137");
}

TEST_F(ProfileJsonTest, ToStringLeavesTheStoreAlone) {
  const PlayerProfile p;
  // Searching backwards from position 0 can only match at the very start, so this is a prefix test
  // that ignores the random IDs further on.
  EXPECT_EQ(p.ToString().rfind("{\"_SaveVesrion\":0,", 0), 0u);
  EXPECT_FALSE(PlayerPrefs::HasKey(PreferenceKeys::Prefixed("totalDeaths")));
}

}  // namespace
}  // namespace tuvari::test
