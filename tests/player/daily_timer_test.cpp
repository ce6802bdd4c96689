/*
 * Checks the countdowns for the daily gift, the share reward, energy refills and energy adverts
 * against a server clock that each test sets by hand. The timers compare that clock with stamps in
 * the static profile; a passed stamp changes the profile and raises a static event, which the
 * fixture counts. DateTime::MinValue stands for "not set" both in the clock and in the stamps, and
 * several tests pin down what follows from that. The rest covers countdown texts, the weekly New
 * Zealand deadline and handler subscription.
 */
#include <gtest/gtest.h>

#include "player/daily_timer.h"
#include "player/player_profile.h"
#include "tests/player/player_fixture.h"

namespace tuvari::test {
namespace {

class DailyTimerTest : public PlayerTest {
 protected:
  // Installs a bare profile without starting App, so no stored entry plays a part. The handlers
  // capture this while the events are static, so they may fire only during the life of this test
  // object.
  DailyTimerTest() {
    App::m_PlayerProfile = std::make_shared<PlayerProfile>();
    DailyTimer::OnReset.Add([this] { ++resets; });
    DailyTimer::OnShareReset.Add([this] { ++shareResets; });
    DailyTimer::OnEnergy.Add([this] { ++refills; });
  }
  PlayerProfile& Profile() { return *App::m_PlayerProfile; }

  const DateTime now = DateTime::Of(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  int resets = 0;
  int shareResets = 0;
  int refills = 0;
};

// The span is measured before the stamp is cleared, which is why the caller sees -1 second and not
// the distance to an unset stamp.
TEST_F(DailyTimerTest, APassedGiftStampReturnsTheNegativeSpanAndResetsOnce) {
  ServerClock::server_time_utc = now;
  Profile()._NextReset = now - TimeSpan::FromSeconds(1);
  Profile()._CollectedDaily = true;
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextReset(), TimeSpan::FromSeconds(-1));
  EXPECT_FALSE(Profile()._CollectedDaily);
  EXPECT_EQ(Profile()._NextReset, DateTime::MinValue());
  EXPECT_EQ(resets, 1);
}

// The comparison is strict: a stamp has passed only once the clock is beyond it, so at equality
// the span is zero and both flags stay.
TEST_F(DailyTimerTest, AStampEqualToNowDoesNotReset) {
  ServerClock::server_time_utc = now;
  Profile()._NextReset = now;
  Profile()._NextShareReset = now;
  Profile()._CollectedDaily = Profile()._DoneDailyShare = true;
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextReset(), TimeSpan::Zero());
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextShareReset(), TimeSpan::Zero());
  EXPECT_TRUE(Profile()._CollectedDaily);
  EXPECT_TRUE(Profile()._DoneDailyShare);
  EXPECT_EQ(resets + shareResets, 0);
}

// An unset stamp lies before any set clock, and a reset leaves the stamp unset again. Each check
// therefore fires anew until a claim stores a later stamp: three rounds, three events of each
// kind.
TEST_F(DailyTimerTest, WithTheClockSetAnUnsetStampResetsOnEveryCheck) {
  ServerClock::server_time_utc = now;
  for (int i = 0; i < 3; ++i) {
    DailyTimer::CheckIfPassedResetTime();
    DailyTimer::CheckIfPassedResetShareTime();
  }
  EXPECT_EQ(resets, 3);
  EXPECT_EQ(shareResets, 3);
}

// An unset clock is MinValue and no stamp can lie before it, so nothing counts as passed. The span
// to a set stamp is then simply its distance from MinValue.
TEST_F(DailyTimerTest, WithTheClockUnsetNothingEverResets) {
  Profile()._NextReset = DateTime::Of(2024, 1, 1);
  Profile()._CollectedDaily = true;
  Profile()._OutOfEnergy = DateTime::Of(2024, 1, 1);
  Profile()._Energy = 10;
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextReset(), DateTime::Of(2024, 1, 1) - DateTime::MinValue());
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextShareReset(), TimeSpan::Zero());
  DailyTimer::CheckIfPassedResetTime();
  DailyTimer::CheckIfPassedResetShareTime();
  DailyTimer::CheckIfPassedEnergyTime();
  EXPECT_TRUE(Profile()._CollectedDaily);
  EXPECT_EQ(Profile()._Energy, 10);
  EXPECT_EQ(resets + shareResets + refills, 0);
}

TEST_F(DailyTimerTest, ShareResetClearsTheShareFlag) {
  ServerClock::server_time_utc = now;
  Profile()._NextShareReset = now - TimeSpan::FromMinutes(2);
  Profile()._DoneDailyShare = true;
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextShareReset(), TimeSpan::FromMinutes(-2));
  EXPECT_FALSE(Profile()._DoneDailyShare);
  EXPECT_EQ(Profile()._NextShareReset, DateTime::MinValue());
  EXPECT_EQ(shareResets, 1);
  // The two timers are independent: the gift stamp is unset here, and asking about the share timer
  // must not fire its event.
  EXPECT_EQ(resets, 0);
}

TEST_F(DailyTimerTest, EnergyRefillsOnlyAnEmptierBar) {
  struct Case {
    const char* name;
    int energy;
    DateTime stamp;
    TimeSpan remaining;
    int energyAfter;
    bool stampCleared;
    int events;
  };
  // Unlike the gift and share timers, a passed energy stamp reports zero and not a negative span.
  // With a full bar nothing happens at all: the stamp stays and no event is raised.
  const Case cases[] = {
      {"unset stamp", 40, DateTime::MinValue(), TimeSpan::Zero(), 40, true, 0},
      {"stamp ahead", 40, now + TimeSpan::FromHours(2), TimeSpan::FromHours(2), 40, false, 0},
      {"passed, low bar", 40, now - TimeSpan::FromHours(1), TimeSpan::Zero(), 100, true, 1},
      {"passed, full bar", 100, now - TimeSpan::FromHours(1), TimeSpan::Zero(), 100, false, 0},
  };
  ServerClock::server_time_utc = now;
  for (const Case& c : cases) {
    // The counter belongs to the fixture and would otherwise carry over from the case before.
    refills = 0;
    Profile()._Energy = c.energy;
    Profile()._OutOfEnergy = c.stamp;
    EXPECT_EQ(DailyTimer::TimeRemainingUntilNextEnergy(), c.remaining) << c.name;
    EXPECT_EQ(Profile()._Energy, c.energyAfter) << c.name;
    EXPECT_EQ(Profile()._OutOfEnergy == DateTime::MinValue(), c.stampCleared) << c.name;
    EXPECT_EQ(refills, c.events) << c.name;
  }
}

TEST_F(DailyTimerTest, EnergyAdvertWindowEnds) {
  ServerClock::server_time_utc = now;
  Profile()._OutOfEnergyAds = now - TimeSpan::FromSeconds(1);
  Profile()._EnergyAdsWatched = 3;
  DailyTimer::CheckIfPassedEnergyAdsTime();
  EXPECT_EQ(Profile()._EnergyAdsWatched, 0);
  EXPECT_EQ(Profile()._OutOfEnergyAds, DateTime::MinValue());
}

TEST_F(DailyTimerTest, CountdownTexts) {
  struct Case {
    TimeSpan span;
    const char* hoursMinutes;
    const char* daysHours;
  };
  // Both formats drop seconds, so 7 min 59 s reads 07MIN. Hours run past 24 in the first: 100
  // hours stay 100HR, while the second splits them into 4 * 24 + 4. Below one day the second falls
  // back to hours and minutes.
  const Case cases[] = {
      {TimeSpan::FromParts(0, 27, 5, 0), "27HR 05MIN", "1D 03HR"},
      {TimeSpan::FromHours(100), "100HR 00MIN", "4D 04HR"},
      {TimeSpan::FromParts(0, 0, 7, 59), "00HR 07MIN", "00HR 07MIN"},
      {TimeSpan::FromParts(0, 23, 59, 59), "23HR 59MIN", "23HR 59MIN"},
      {TimeSpan::Zero(), "00HR 00MIN", "00HR 00MIN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DailyTimer::FormatDurationAsHoursMinutes(c.span), c.hoursMinutes);
    EXPECT_EQ(DailyTimer::FormatDurationAsDaysHoursMinutes(c.span), c.daysHours);
  }
}

TEST_F(DailyTimerTest, MondayTimerCountsToTenInTheMorningNewZealandTime) {
  // June: standard time, +12 h. Monday 3 June 2024 09:59 NZ is 2 June 21:59 UTC.
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextMonday10AMNZT(DateTime::Of(2024, 6, 2, 21, 59, 0)),
            TimeSpan::FromMinutes(1));
  // Exactly at the deadline the timer already points to the following Monday, so it gives seven
  // days and not zero.
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextMonday10AMNZT(DateTime::Of(2024, 6, 2, 22, 0, 0)), TimeSpan::FromDays(7));
  // Sunday 2 June 10:00 NZ: one day.
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextMonday10AMNZT(DateTime::Of(2024, 6, 1, 22, 0, 0)), TimeSpan::FromDays(1));
  // December: daylight time, +13 h. Monday 2 Dec 2024 09:00 NZ is 1 Dec 20:00 UTC.
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextMonday10AMNZT(DateTime::Of(2024, 12, 1, 20, 0, 0)), TimeSpan::FromHours(1));
}

TEST_F(DailyTimerTest, DaylightSavingAsThisGameReckonsIt) {
  struct Case {
    DateTime utc;
    bool expected;
  };
  // The switch is expected at 14:00 UTC on 30 September, which is 02:00 on 1 October at +12 h. It
  // holds through the end of the UTC year, even at 23:00 on 31 December, when New Zealand is
  // already in January.
  const Case cases[] = {
      {DateTime::Of(2024, 1, 15), false},  // counted as standard time
      {DateTime::Of(2024, 9, 30, 13, 59, 59), false},
      {DateTime::Of(2024, 9, 30, 14, 0, 0), true},
      {DateTime::Of(2024, 12, 31, 23, 0, 0), true},
      {DateTime::Of(2024, 6, 1), false},
  };
  for (const Case& c : cases) EXPECT_EQ(DailyTimer::IsDaylightSavingTimeInNZ(c.utc), c.expected) << c.utc.ToString("s");
}

// A component with a member function as handler, since the event can recognise a repeated target
// and method, unlike the fixture's lambdas.
struct Screen : Component {
  int calls = 0;
  void OnReset() { ++calls; }
};

TEST_F(DailyTimerTest, AHandlerSubscribedOnEveryClaimIsCalledOncePerReset) {
  auto* screen = engine.CreateObject("Earn")->AddComponent<Screen>();
  // Adding the same target and method again must not stack up: four claims still mean one call.
  // The second Remove below returns false because there was only ever one subscription.
  for (int claim = 0; claim < 4; ++claim) DailyTimer::OnReset.Add(screen, &Screen::OnReset);
  ServerClock::server_time_utc = now;
  DailyTimer::CheckIfPassedResetTime();
  EXPECT_EQ(screen->calls, 1);
  EXPECT_TRUE(DailyTimer::OnReset.Remove(screen, &Screen::OnReset));
  EXPECT_FALSE(DailyTimer::OnReset.Remove(screen, &Screen::OnReset));
}

TEST_F(DailyTimerTest, NoProfileNoChecks) {
  // The clock is set, so with a profile present the unset stamp would fire a reset. That zero
  // events arrive is due to the missing profile alone.
  App::m_PlayerProfile.reset();
  ServerClock::server_time_utc = now;
  EXPECT_EQ(DailyTimer::TimeRemainingUntilNextReset(), TimeSpan::Zero());
  DailyTimer::CheckIfPassedResetTime();
  DailyTimer::CheckIfPassedEnergyTime();
  EXPECT_EQ(resets + refills, 0);
}

}  // namespace
}  // namespace tuvari::test
