/*
 * Checks how statistics are counted, saved, loaded and turned into partner task reports. An
 * increment goes onto the CoroutineRunner's queue, so tests step the engine before they look at
 * the value. When it runs, some types first apply a calendar or time rule based on ServerClock,
 * then save the profile and report a task through PlayerHooks::sendPartnerEvent, which the fixture
 * records. The JSON tests cover the way out and back, including cultures and malformed entries.
 * The last tests cover the list of finished tasks, whose twelfth distinct entry triggers one more
 * report.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/coroutine_runner.h"
#include "player/game_tasks.h"
#include "player/game_tracker.h"
#include "player/player_profile.h"
#include "tests/player/player_fixture.h"

namespace tuvari::test {
namespace {

using Task = Enums::GameTaskType;

// Text that does not parse fails the test, but the caller still gets an empty object and can go on
// without touching an empty optional.
JsonValue ParseObject(std::string_view text) {
  std::optional<JsonValue> json = Json::Parse(text);
  EXPECT_TRUE(json) << text;
  return json ? *json : JsonValue::object();
}

class GameTrackerTest : public PlayerTest {
 protected:
  // Puts a runner, a fresh profile and a recording hook in place before a test body starts. The
  // tracker is the one the profile holds, not a copy, so stats placed in it are the ones the rules
  // work on.
  GameTrackerTest() {
    runner = engine.CreateObject("Runner")->AddComponent<CoroutineRunner>();
    App::m_PlayerProfile = std::make_shared<PlayerProfile>();
    tracker = App::m_PlayerProfile->_GameTracker;
    PlayerHooks::sendPartnerEvent = [this](Task type, const std::string& id) {
      reports.emplace_back(type, id);
      // Notes whether the profile was already stored at the moment of the report. Looking after
      // the queue has run could not tell which came first.
      savedBeforeReport.push_back(Saved());
    };
  }

  static bool Saved() { return PlayerPrefs::HasKey(App::kProfileKey); }
  // Lets a later Saved() speak for the newest increment alone, as the key would otherwise remain
  // from an earlier save.
  static void ForgetSave() { PlayerPrefs::DeleteKey(App::kProfileKey); }
  void RunQueue() { engine.StepFrames(3); }
  // Goes through GetStatValue, which gives 0 for an absent stat and for a time-sensitive one past
  // its period, so it can differ from the stat's own Value field.
  int Value(StatType type) { return tracker->GetStatValue(type); }

  CoroutineRunner* runner = nullptr;
  std::shared_ptr<GameTracker> tracker;
  std::vector<std::pair<Task, std::string>> reports;
  std::vector<bool> savedBeforeReport;
};

TEST_F(GameTrackerTest, IncrementsRunLaterOnTheQueueAndPlainCountersDoNotSave) {
  tracker->IncrementStat(StatType::TotalDeaths);
  tracker->IncrementStat(StatType::TotalDeaths);
  // Nothing has been counted yet, because no frame has run since the two calls.
  EXPECT_EQ(Value(StatType::TotalDeaths), 0);
  RunQueue();
  EXPECT_EQ(Value(StatType::TotalDeaths), 2);
  EXPECT_FALSE(Saved());
  tracker->IncrementStatByValue(StatType::TotalPipesPassed, 100);
  RunQueue();
  EXPECT_EQ(Value(StatType::TotalPipesPassed), 100);
  EXPECT_EQ(tracker->GetStat(StatType::TotalPipesPassed)->Name, "TotalPipesPassed");
}

// A stored statistic may stand anywhere in the int range (an edited save):
// increments, by one or by an amount of either sign, stop at its limits.
TEST_F(GameTrackerTest, IncrementsStopAtTheIntLimits) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // An empty amount stands for a plain IncrementStat. kMax - 3 plus 5 would pass the limit by 2
  // and stops at kMax; kMin + 2 minus 5 stops at kMin. The last row shows that a full counter can
  // still come down.
  const struct {
    int start;
    std::optional<int> amount;
    int expected;
  } cases[] = {
      {kMax, std::nullopt, kMax}, {kMax - 1, std::nullopt, kMax}, {kMax - 3, 5, kMax},
      {kMax, kMax, kMax},         {kMin + 2, -5, kMin},           {kMin, kMin, kMin},
      {kMax, -1, kMax - 1},
  };
  for (const auto& c : cases) {
    // A new stat for each row keeps the result of the previous one out of the sum.
    tracker->Stats[StatType::TotalPipesPassed] = GameTracker::CreateStat(StatType::TotalPipesPassed);
    tracker->Stats[StatType::TotalPipesPassed]->Value = c.start;
    if (c.amount)
      tracker->IncrementStatByValue(StatType::TotalPipesPassed, *c.amount);
    else
      tracker->IncrementStat(StatType::TotalPipesPassed);
    RunQueue();
    EXPECT_EQ(Value(StatType::TotalPipesPassed), c.expected) << c.start << " + " << c.amount.value_or(1);
  }
}

TEST_F(GameTrackerTest, SingleIncrementsJumpAheadOfIncrementsByAnAmount) {
  // Occupies a place in the runner for the given number of frames and does nothing else.
  auto busy = [](int frames) -> Routine {
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
  };
  // These five keep the runner busy, so both increments have to wait. The first ends after one
  // frame and frees a single place, while the other four stay far beyond the ten frames watched
  // below.
  runner->AddQueue(busy(1), true);
  for (int i = 0; i < 4; ++i) runner->AddQueue(busy(100), true);
  engine.Step();
  // Queued first on purpose for the check: if order of arrival decided, the total would go from 10
  // to 11 and never show 1.
  tracker->IncrementStatByValue(StatType::TotalEggs, 10);
  tracker->IncrementStat(StatType::TotalEggs);
  int seenOne = 0;
  for (int frame = 0; frame < 10; ++frame) {
    engine.Step();
    if (Value(StatType::TotalEggs) == 1) ++seenOne;
  }
  EXPECT_GT(seenOne, 0);  // the single increment ran first, alone
  EXPECT_EQ(Value(StatType::TotalEggs), 11);
}

TEST_F(GameTrackerTest, ReadingAnUncountedStatGivesZeroAndCreatesNothing) {
  EXPECT_EQ(Value(StatType::Die100), 0);
  // A null pointer is the sign for a stat that was never counted, so callers of GetStat must check
  // it, while GetStatValue hides the case behind a 0.
  EXPECT_EQ(tracker->GetStat(StatType::Die100), nullptr);
  EXPECT_TRUE(tracker->Stats.empty());
}

TEST_F(GameTrackerTest, EachTypeGetsItsStatClassAndName) {
  struct Case {
    StatType type;
    const char* name;
    bool timed;
    bool dated;
    bool hooked;
  };
  // WalletConnected stands apart: CreateStat leaves its Name empty, whereas loading it from JSON,
  // tested further down, fills the name in. The hooked column marks the types that do something
  // after an increment; a plain counter such as TotalDeaths has no such step.
  const Case cases[] = {
      {StatType::DailyWins, "DailyWins", true, false, true},
      {StatType::LoginStreak, "LoginStreak", false, true, true},
      {StatType::UpgradedIdleBird, "UpgradedIdleBird", false, false, true},
      {StatType::DailyShareTask, "DailyShareTask", false, false, true},
      {StatType::WalletConnected, "", false, false, true},
      {StatType::Pipes2000Guitar, "Pipes2000Guitar", false, false, false},
      {StatType::TotalDeaths, "TotalDeaths", false, false, false},
  };
  for (const Case& c : cases) {
    std::shared_ptr<Stat> stat = GameTracker::CreateStat(c.type);
    EXPECT_EQ(stat->Name, c.name);
    // A dynamic_cast of a pointer gives null for the wrong class, which turns each class question
    // into a plain bool.
    EXPECT_EQ(dynamic_cast<TimeSensitiveStat*>(stat.get()) != nullptr, c.timed) << c.name;
    EXPECT_EQ(dynamic_cast<DateSensitiveStat*>(stat.get()) != nullptr, c.dated) << c.name;
    EXPECT_EQ(dynamic_cast<IPostIncrementAction*>(stat.get()) != nullptr, c.hooked) << c.name;
  }
  auto* wins = dynamic_cast<TimeSensitiveStat*>(GameTracker::CreateStat(StatType::DailyWins).get());
  ASSERT_NE(wins, nullptr);
}

TEST_F(GameTrackerTest, DailyWinsPeriodsAre48And24Hours) {
  std::shared_ptr<Stat> stat = GameTracker::CreateStat(StatType::DailyWins);
  // The reference form throws on the wrong class, so the test fails there instead of reading on
  // through a bad pointer.
  auto& wins = dynamic_cast<TimeSensitiveStat&>(*stat);
  EXPECT_EQ(wins.ResetPeriod, TimeSpan::FromHours(48));
  EXPECT_EQ(wins.MinIncrementInterval, TimeSpan::FromHours(24));
}

TEST_F(GameTrackerTest, ToJsonWritesEachStatInTypeOrder) {
  auto streak = std::make_shared<LoginStreakStat>();
  streak->Value = 4;
  streak->LastPlayed = DateTime::Of(2024, 3, 3);
  // Added in the order 7, 1, 0 by type number but expected in the order 0, 1, 7, so the output
  // follows the enumeration and not the insertion.
  tracker->Stats[StatType::TotalEggs] = GameTracker::CreateStat(StatType::TotalEggs);
  tracker->Stats[StatType::LoginStreak] = streak;
  tracker->Stats[StatType::DailyWins] = GameTracker::CreateStat(StatType::DailyWins);
  // Spans are written as days.hours:minutes:seconds, so 48 hours reads 2.00:00:00. A date that was
  // never set is written as the first day of year 1.
  EXPECT_EQ(Json::Write(tracker->ToJSON()),
            R"({"DailyWins":{"Value":0,"LastPlayed":"01/01/0001 00:00:00","ResetPeriod":"2.00:00:00",)"
            R"("MinIncrementInterval":"1.00:00:00"},"LoginStreak":{"Value":4,"LastPlayed":"03/03/2024 00:00:00"},)"
            R"("TotalEggs":{"Value":0}})");
}

TEST_F(GameTrackerTest, LastPlayedIsWrittenInTheCurrentCulture) {
  CultureInfo::SetCurrentName("de_DE.UTF-8");
  auto streak = std::make_shared<LoginStreakStat>();
  streak->LastPlayed = DateTime::Of(2024, 3, 25, 14, 5, 6);
  EXPECT_EQ(streak->ToJSON()["LastPlayed"], "25.03.2024 14:05:06");
}

TEST_F(GameTrackerTest, FromJsonSkipsWhatIsMalformedAndKeepsTheFirstOfAType) {
  // "8" and "9" are type numbers: the first repeats TotalDeaths and is dropped, the second loads
  // as TotalPipesPassed. Dropped too are unknown names, numbers out of range, a name in the wrong
  // case, a Value that is text and one that is missing. LoginStreak lacks its date and DailyWins
  // its periods, so both go. DailyShareTask is not a dated type, so its unreadable date does no
  // harm.
  const auto loaded = GameTracker::FromJSON(ParseObject(R"({
      "TotalDeaths": {"Value": 5},
      "8": {"Value": 9},
      "9": {"Value": 3},
      "Bogus": {"Value": 1},
      "99": {"Value": 1},
      "-1": {"Value": 1},
      "totaleggs": {"Value": 1},
      "TotalEggs": {"Value": "4"},
      "Die20": {},
      "Die100": {"Value": 7.8},
      "LoginStreak": {"Value": 4},
      "DailyWins": {"Value": 2, "LastPlayed": "03/03/2024 10:00:00"},
      "DailyShareTask": {"Value": 1, "LastPlayed": "not a date"},
      "WalletConnected": {"Value": 1}
  })"));
  std::vector<StatType> types;
  for (const auto& [type, stat] : loaded->Stats) types.push_back(type);
  // In type order: 3, 4, 8, 9 and 13.
  EXPECT_EQ(types, (std::vector<StatType>{StatType::DailyShareTask, StatType::WalletConnected, StatType::TotalDeaths,
                                          StatType::TotalPipesPassed, StatType::Die100}));
  // 5 and not the 9 stored under "8", so entries are taken in the order of the text, where the
  // name comes first.
  EXPECT_EQ(loaded->GetStat(StatType::TotalDeaths)->Value, 5);
  // The fraction is cut off: 7.8 loads as 7, not 8.
  EXPECT_EQ(loaded->GetStat(StatType::Die100)->Value, 7);
  EXPECT_EQ(loaded->GetStat(StatType::WalletConnected)->Name, "WalletConnected");
  EXPECT_TRUE(Log::History().empty()) << "skipped silently, the unknown names too";
}

TEST_F(GameTrackerTest, TimeSensitiveStatsNeedBothDatesAndKeepTheirOwnMinimumInterval) {
  const auto loaded = GameTracker::FromJSON(ParseObject(
      R"({"DailyWins":{"Value":2,"LastPlayed":"03/03/2024 10:00:00","ResetPeriod":"3.00:00:00","MinIncrementInterval":"00:00:01"}})"));
  auto* wins = dynamic_cast<TimeSensitiveStat*>(loaded->GetStat(StatType::DailyWins));
  ASSERT_NE(wins, nullptr);
  EXPECT_EQ(wins->Value, 2);
  EXPECT_EQ(wins->LastPlayed, DateTime::Of(2024, 3, 3, 10, 0, 0));
  // The two periods are treated differently: the stored three days replace the default 48 hours,
  // but the stored interval of one second is ignored and 24 hours stay in force.
  EXPECT_EQ(wins->ResetPeriod, TimeSpan::FromDays(3));
  EXPECT_EQ(wins->MinIncrementInterval, TimeSpan::FromHours(24));
}

TEST_F(GameTrackerTest, LastPlayedWrittenUnderOneCultureLoadsUnderAnother) {
  // Day 25 cannot be a month, so day-first and month-first readings cannot be confused; with a day
  // of 12 or less, both could be valid.
  const DateTime played = DateTime::Of(2024, 3, 25, 14, 5, 6);
  struct Case {
    const char* writer;
    const char* reader;
  };
  const Case cases[] = {{"de_DE", "C"}, {"C", "de_DE"}, {"en_US", "ru_RU"}, {"ja_JP", "en_GB"}, {"en_GB", "C"}};
  for (const Case& c : cases) {
    CultureInfo::SetCurrentName(c.writer);
    auto streak = std::make_shared<LoginStreakStat>();
    streak->Value = 6;
    streak->LastPlayed = played;
    JsonValue saved = JsonValue::object();
    // The entry is wrapped by hand under its type's name, the shape FromJSON expects. The saved
    // text does not say which culture wrote it.
    saved["LoginStreak"] = streak->ToJSON();
    const std::string text = Json::Write(saved);
    CultureInfo::SetCurrentName(c.reader);
    const auto loaded = GameTracker::FromJSON(ParseObject(text));
    auto* stat = dynamic_cast<DateSensitiveStat*>(loaded->GetStat(StatType::LoginStreak));
    // An unreadable date makes the loader drop the whole stat, so a failed conversion shows up as
    // a null pointer here.
    ASSERT_NE(stat, nullptr) << c.writer << " -> " << c.reader << ": " << text;
    EXPECT_EQ(stat->Value, 6);
    EXPECT_EQ(stat->LastPlayed, played) << c.writer << " -> " << c.reader;
  }
  // The ISO form is also accepted, whichever culture wrote the other dates.
  const auto iso = GameTracker::FromJSON(ParseObject(R"({"LoginStreak":{"Value":1,"LastPlayed":"2024-03-25T14:05:06"}})"));
  EXPECT_NE(iso->GetStat(StatType::LoginStreak), nullptr);
}

TEST_F(GameTrackerTest, LoginStreakCountsServerCalendarDays) {
  struct Case {
    const char* name;
    int start;
    DateTime clock;
    int expected;
  };
  // The stored day is 3 March. The 4th is one calendar day on and counts, even at 23:00; the 6th
  // skips a day and starts again at 1. The same day, an earlier one or an unset clock leave the
  // streak as it was.
  const Case cases[] = {
      {"next day", 2, DateTime::Of(2024, 3, 4, 23, 0, 0), 3},
      {"a day missed", 5, DateTime::Of(2024, 3, 6, 1, 0, 0), 1},
      {"same day", 2, DateTime::Of(2024, 3, 3, 22, 0, 0), 2},
      {"earlier day", 2, DateTime::Of(2024, 3, 1), 2},
      {"clock unset", 2, DateTime::MinValue(), 2},
  };
  for (const Case& c : cases) {
    auto streak = std::make_shared<LoginStreakStat>();
    streak->Value = c.start;
    streak->LastPlayed = DateTime::Of(2024, 3, 3);
    tracker->Stats[StatType::LoginStreak] = streak;
    ServerClock::server_time_utc = c.clock;
    ForgetSave();
    tracker->IncrementStat(StatType::LoginStreak);
    RunQueue();
    EXPECT_EQ(streak->Value, c.expected) << c.name;
    EXPECT_TRUE(Saved()) << c.name;  // the hook saves after every call
    if (c.expected != c.start) {
      // The streak keeps the day without the time: a clock at 23:00 on the 4th is stored as
      // midnight of the 4th. The rows whose value stays the same are not checked for this.
      EXPECT_EQ(streak->LastPlayed, c.clock.Date()) << c.name;
    }
  }
}

TEST_F(GameTrackerTest, LoginStreakReportsItsMilestonesUnlessTheTaskIsRecorded) {
  auto streak = std::make_shared<LoginStreakStat>();
  streak->Value = 3;
  streak->LastPlayed = DateTime::Of(2024, 3, 3);
  tracker->Stats[StatType::LoginStreak] = streak;
  ServerClock::server_time_utc = DateTime::Of(2024, 3, 3, 12, 0, 0);
  // The hook runs after the call whether or not the count moved, so standing on a milestone is
  // enough for a report.
  tracker->IncrementStat(StatType::LoginStreak);  // unchanged, still 3: reports again
  RunQueue();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(Task::Play3DaysInARow, std::string(GameTasks::Play3DaysInARow)));
  EXPECT_EQ(savedBeforeReport, std::vector<bool>{true});
  // Entered by hand because the fixture's hook just records the report and does not mark the task
  // as done.
  App::m_PlayerProfile->_PlayerTasks[Task::Play3DaysInARow] = 1;
  tracker->IncrementStat(StatType::LoginStreak);
  RunQueue();
  EXPECT_EQ(reports.size(), 1u);
  for (int target : {7, 14, 30}) {
    // One below the milestone and dated the day before the clock's 3 March, so the next increment
    // lands exactly on it: 6 becomes 7.
    streak->Value = target - 1;
    streak->LastPlayed = DateTime::Of(2024, 3, 2);
    tracker->IncrementStat(StatType::LoginStreak);
    RunQueue();
  }
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[1].first, Task::Play7DaysInARow);
  EXPECT_EQ(reports[2].first, Task::Play14DaysInARow);
  EXPECT_EQ(reports[3].first, Task::Play30DaysInARow);
}

TEST_F(GameTrackerTest, AnIncrementByAnAmountBypassesTheCalendarRule) {
  // The day rule adds one or starts again at 1, so a 5 can only come from plain adding.
  tracker->IncrementStatByValue(StatType::LoginStreak, 5);
  RunQueue();
  EXPECT_EQ(Value(StatType::LoginStreak), 5);
}

TEST_F(GameTrackerTest, DailyWinsWaitsForTheServerClockHoldingItsSlot) {
  tracker->IncrementStat(StatType::DailyWins);
  engine.StepFrames(30);
  EXPECT_EQ(Value(StatType::DailyWins), 0);
  // The waiting increment stays active and keeps its place in the runner until the clock is set,
  // instead of giving up or counting without a time.
  EXPECT_EQ(runner->activeCoroutinesCount, 1);
  EXPECT_FALSE(Saved());
  const DateTime now = DateTime::Of(2024, 3, 3, 10, 0, 0, 0, DateTimeKind::Utc);
  ServerClock::server_time_utc = now;
  // A single frame is enough, because the routine is already running and looks at the clock again.
  engine.Step();
  EXPECT_EQ(Value(StatType::DailyWins), 1);
  EXPECT_EQ(runner->activeCoroutinesCount, 0);
  // Keeps the full time of day, unlike the login streak, since the 24 and 48 hour rules measure
  // hours and not calendar days.
  EXPECT_EQ(dynamic_cast<TimeSensitiveStat*>(tracker->GetStat(StatType::DailyWins))->LastPlayed, now);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(Task::FirstGamePlayedEachDay, std::string(GameTasks::FirstGamePlayedEachDay)));
  EXPECT_EQ(savedBeforeReport, std::vector<bool>{true});
}

TEST_F(GameTrackerTest, DailyWinsRefusesEarlyIncrementsAndResetsAfterItsPeriod) {
  auto start = DateTime::Of(2024, 3, 3, 10, 0, 0);
  ServerClock::server_time_utc = start;
  tracker->IncrementStat(StatType::DailyWins);
  RunQueue();
  auto* wins = dynamic_cast<TimeSensitiveStat*>(tracker->GetStat(StatType::DailyWins));
  ASSERT_NE(wins, nullptr);
  // The expected reports are a running total, not the number added by that step.
  struct Step {
    const char* name;
    TimeSpan after;  // since the last counted increment
    bool withResetPeriod;
    int expected;
    size_t reports;
  };
  // 23 hours is under the 24 hour minimum and changes nothing. 72 hours is past the 48 hour reset
  // period, yet the count still goes to 3 when no reset period is passed; with one it starts again
  // at 1. A report comes with the count of 1, hence the second one in the last step.
  const Step steps[] = {
      {"too soon", TimeSpan::FromHours(23), false, 1, 1},
      {"a day later", TimeSpan::FromHours(24), false, 2, 1},
      {"three days later, no reset asked", TimeSpan::FromHours(72), false, 3, 1},
      {"three days later, reset asked", TimeSpan::FromHours(72), true, 1, 2},
  };
  for (const Step& s : steps) {
    ForgetSave();
    // LastPlayed moves with each counted win but not with a refused one, so the 24 hours of the
    // second step run from the start time.
    ServerClock::server_time_utc = wins->LastPlayed + s.after;
    tracker->IncrementStat(StatType::DailyWins, s.withResetPeriod ? std::optional(TimeSpan::FromHours(1)) : std::nullopt);
    RunQueue();
    EXPECT_EQ(wins->Value, s.expected) << s.name;
    EXPECT_EQ(reports.size(), s.reports) << s.name;
    // A refused win does not save either. The conversion to std::string makes this compare the
    // text; two const char pointers would compare addresses.
    EXPECT_EQ(Saved(), std::string(s.name) != "too soon") << s.name;
  }
}

TEST_F(GameTrackerTest, ReadingATimeSensitiveStatPastItsPeriodGivesZero) {
  auto wins = std::make_shared<DailyWinsStat>();
  wins->Value = 4;
  wins->LastPlayed = DateTime::Of(2024, 3, 3);
  tracker->Stats[StatType::DailyWins] = wins;
  EXPECT_EQ(Value(StatType::DailyWins), 4);  // clock unset: no reset
  // From 3 to 5 March is exactly 48 hours. The limit itself still belongs to the period, and one
  // second more makes the reading 0.
  ServerClock::server_time_utc = DateTime::Of(2024, 3, 5);
  EXPECT_EQ(Value(StatType::DailyWins), 4);  // exactly 48 h
  ServerClock::server_time_utc = DateTime::Of(2024, 3, 5, 0, 0, 1);
  EXPECT_EQ(Value(StatType::DailyWins), 0);
}

TEST_F(GameTrackerTest, UpgradeShareAndWalletHooksSaveThenReport) {
  struct Case {
    StatType type;
    const char* line;
    std::vector<Task> expected;
  };
  // The expected lists grow because reports are not cleared between rows. The first bird upgrade
  // reports one task and the second another; the third adds none, though it still logs and saves.
  const Case cases[] = {
      {StatType::UpgradedIdleBird, "Bird fully upgraded. Unlocking new features or rewards.",
       {Task::FullyUpgradeBird1}},
      {StatType::UpgradedIdleBird, "Bird fully upgraded.", {Task::FullyUpgradeBird1, Task::FullyUpgradeBird2}},
      {StatType::UpgradedIdleBird, "Bird fully upgraded.", {Task::FullyUpgradeBird1, Task::FullyUpgradeBird2}},
      {StatType::DailyShareTask, "Daily share task completed. Awarding bonus.",
       {Task::FullyUpgradeBird1, Task::FullyUpgradeBird2, Task::CompleteDailyShareTask}},
      {StatType::WalletConnected, "Wallet connected. Unlocking related features.",
       {Task::FullyUpgradeBird1, Task::FullyUpgradeBird2, Task::CompleteDailyShareTask, Task::ConnectWallet}},
  };
  for (const Case& c : cases) {
    ForgetSave();
    // Without this, a line logged by an earlier row could satisfy the check below.
    Log::ClearHistory();
    tracker->IncrementStat(c.type);
    RunQueue();
    EXPECT_TRUE(Logged(c.line)) << c.line;
    std::vector<Task> types;
    for (const auto& [type, id] : reports) {
      types.push_back(type);
      EXPECT_EQ(id, *GameTasks::GetGameTaskValue(type));
    }
    EXPECT_EQ(types, c.expected) << c.line;
    // The save is forgotten before each row, so a row's new report cannot pass on the strength of
    // an older save.
    for (bool saved : savedBeforeReport) EXPECT_TRUE(saved);
  }
}

TEST_F(GameTrackerTest, WithoutARunnerAnIncrementIsDroppedAndLogged) {
  // The increment is not kept for a later runner; the call logs the problem and the value stays 0.
  engine.DestroyImmediate(runner);
  tracker->IncrementStat(StatType::TotalDeaths);
  RunQueue();
  EXPECT_EQ(Value(StatType::TotalDeaths), 0);
  EXPECT_TRUE(Logged("No CoroutineRunner"));
}

TEST_F(GameTrackerTest, AQueuedIncrementOutlivesAReplacedTracker) {
  tracker->IncrementStat(StatType::TotalDeaths);
  // A weak pointer watches the old tracker without keeping it alive.
  std::weak_ptr<GameTracker> old = tracker;
  App::m_PlayerProfile->_GameTracker = GameTracker::FromJSON(ParseObject(R"({"TotalDeaths":{"Value":7}})"));
  // The profile has already let go of the old tracker, so this gives up the fixture's own hold and
  // leaves the queued increment as what may still need it.
  tracker.reset();
  RunQueue();
  // Once the queue has run, nothing may hold the old tracker. The new one still reads 7, so the
  // late increment did not spill over into it.
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(App::m_PlayerProfile->_GameTracker->GetStatValue(StatType::TotalDeaths), 7);
}

TEST_F(GameTrackerTest, TheTwelfthDistinctTaskReportsAllTasksDoneOnce) {
  // Eleven of the 13 types: CompleteAllInGameTasks is the outcome under test, and Play30DaysInARow
  // is held back to be the twelfth.
  const Task tasks[] = {Task::FirstGamePlayedEachDay, Task::OpenAnEgg,         Task::CrossFinishLine,
                        Task::CompleteDailyShareTask, Task::RefillYourEnergyBar, Task::FullyUpgradeBird1,
                        Task::FullyUpgradeBird2,      Task::ConnectWallet,     Task::Play3DaysInARow,
                        Task::Play7DaysInARow,        Task::Play14DaysInARow};
  for (Task task : tasks) GameTasks::MarkAsDone(task);
  // A repeat must not pass for the twelfth task, so distinct types are counted and not calls.
  GameTasks::MarkAsDone(Task::OpenAnEgg);
  EXPECT_TRUE(reports.empty());
  GameTasks::MarkAsDone(Task::Play30DaysInARow);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(Task::CompleteAllInGameTasks, std::string(GameTasks::CompleteAllInGameTasks)));
  // All twelve are still recorded at this point, so a test of the total alone would report again;
  // repeats must stay silent.
  GameTasks::MarkAsDone(Task::Play30DaysInARow);
  GameTasks::MarkAsDone(Task::OpenAnEgg);
  EXPECT_EQ(reports.size(), 1u);
  // Marked three times in this test, yet the entry stays at 1.
  EXPECT_EQ(App::m_PlayerProfile->_PlayerTasks.at(Task::OpenAnEgg), 1);
}

TEST_F(GameTrackerTest, EveryTaskHasItsIdAndAnUnknownTypeIsLogged) {
  // One entry for each task type from 0 to 12, including the one for completing all the others.
  EXPECT_EQ(GameTasks::gameTaskTypeToValueMap.size(), 13u);
  EXPECT_EQ(*GameTasks::GetGameTaskValue(Task::CrossFinishLine), "8361-hefv-ovmr-5112589751986");
  EXPECT_EQ(*GameTasks::GetGameTaskValue(Task::ConnectWallet), "4082-open-link-1726501013237");
  // An unknown type gives an empty result and a log line, so a caller has to test the result
  // before using it.
  EXPECT_FALSE(GameTasks::GetGameTaskValue(static_cast<Task>(40)));
  EXPECT_TRUE(Logged("GameTaskType not found: 40"));
}

}  // namespace
}  // namespace tuvari::test
