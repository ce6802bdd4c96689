#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/platform/wall_clock.h"

namespace tuvari {
namespace {

const DateTime kSample = DateTime::Of(2024, 3, 4, 13, 5, 9);
const DateTime kMorning = DateTime::Of(2024, 3, 4, 9, 5, 9);
const DateTime kLast = DateTime::Of(9999, 12, 31, 23, 59, 59);

TEST(DateTimeTest, InvariantGeneralFormBothWays) {
  const struct {
    DateTime value;
    const char* text;
  } cases[] = {
      {DateTime::MinValue(), "01/01/0001 00:00:00"},
      {kSample, "03/04/2024 13:05:09"},
      {kMorning, "03/04/2024 09:05:09"},
      {kLast, "12/31/9999 23:59:59"},
      {DateTime::Of(2000, 2, 29), "02/29/2000 00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.ToString("G", CultureInfo::Invariant()), c.text);
    std::optional<DateTime> back = DateTime::Parse(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.value) << c.text;
  }
  EXPECT_EQ(DateTime::MaxValue().ToString("G", CultureInfo::Invariant()), "12/31/9999 23:59:59");
}

TEST(DateTimeTest, CultureGeneralForms) {
  const struct {
    const char* locale;
    const char* afternoon;
    const char* morning;
    const char* minimum;
  } cases[] = {
      {"en_US.UTF-8", "3/4/2024 1:05:09 PM", "3/4/2024 9:05:09 AM", "1/1/0001 12:00:00 AM"},
      {"en_GB.UTF-8", "04/03/2024 13:05:09", "04/03/2024 09:05:09", "01/01/0001 00:00:00"},
      {"de_DE.UTF-8", "04.03.2024 13:05:09", "04.03.2024 09:05:09", "01.01.0001 00:00:00"},
      {"fr_FR", "04/03/2024 13:05:09", "04/03/2024 09:05:09", "01/01/0001 00:00:00"},
      {"ru_RU.UTF-8", "04.03.2024 13:05:09", "04.03.2024 9:05:09", "01.01.0001 0:00:00"},
      {"nl_NL", "4-3-2024 13:05:09", "4-3-2024 09:05:09", "1-1-0001 00:00:00"},
      {"ja_JP.UTF-8", "2024/03/04 13:05:09", "2024/03/04 9:05:09", "0001/01/01 0:00:00"},
      {"C", "03/04/2024 13:05:09", "03/04/2024 09:05:09", "01/01/0001 00:00:00"},
      {"xx_YY", "03/04/2024 13:05:09", "03/04/2024 09:05:09", "01/01/0001 00:00:00"},
  };
  for (const auto& c : cases) {
    const CultureInfo& culture = CultureInfo::ForLocale(c.locale);
    EXPECT_EQ(kSample.ToString(culture), c.afternoon) << c.locale;
    EXPECT_EQ(kMorning.ToString(culture), c.morning) << c.locale;
    EXPECT_EQ(DateTime::MinValue().ToString(culture), c.minimum) << c.locale;
    for (DateTime value : {kSample, kMorning, kLast, DateTime::MinValue(), DateTime::Of(2024, 12, 31, 12, 0, 0)}) {
      std::optional<DateTime> back = DateTime::Parse(value.ToString(culture), culture);
      ASSERT_TRUE(back.has_value()) << c.locale << " " << value.ToString(culture);
      EXPECT_EQ(*back, value) << c.locale << " " << value.ToString(culture);
    }
  }
}

// Puts the locale variables back as they were.
class LocaleVariables {
 public:
  LocaleVariables() {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  ~LocaleVariables() {
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
    CultureInfo::SetCurrentName("");
  }

 private:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_TIME", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(DateTimeTest, CurrentCultureFollowsTheLocaleVariables) {
  LocaleVariables restore;
  setenv("LC_ALL", "", 1);
  setenv("LC_TIME", "de_DE.UTF-8", 1);
  setenv("LANG", "en_US.UTF-8", 1);
  EXPECT_EQ(CultureInfo::Current().name, "de-DE");
  setenv("LC_ALL", "en_GB.UTF-8", 1);
  EXPECT_EQ(CultureInfo::Current().name, "en-GB");
  setenv("LC_ALL", "POSIX", 1);
  EXPECT_EQ(CultureInfo::Current().name, "");
  unsetenv("LC_ALL");
  unsetenv("LC_TIME");
  EXPECT_EQ(kSample.ToString(), "3/4/2024 1:05:09 PM");
  CultureInfo::SetCurrentName("fr_FR");
  EXPECT_EQ(CultureInfo::Current().name, "fr-FR");
  CultureInfo::SetCurrentName("");
  unsetenv("LANG");
  EXPECT_EQ(CultureInfo::Current().name, "");
}

TEST(DateTimeTest, CustomPatterns) {
  DateTime fine = DateTime(kSample.Ticks() + 1234567, DateTimeKind::Utc);
  const struct {
    const char* pattern;
    const char* text;
  } cases[] = {
      {"dd-MM-yyyy-HH-mm-ss", "04-03-2024-13-05-09"},
      {"dd MMMM, yyyy", "04 March, 2024"},
      {"ddd d MMM yy", "Mon 4 Mar 24"},
      {"dddd", "Monday"},
      {"hh:mm tt", "01:05 PM"},
      {"h t", "1 P"},
      {"HH:mm:ss.fff", "13:05:09.123"},
      {"ss.FFFFFFF", "09.1234567"},
      {"'day' d", "day 4"},
      {"%d", "4"},
      {"\\y yyyy", "y 2024"},
      {"o", "2024-03-04T13:05:09.1234567Z"},
      {"s", "2024-03-04T13:05:09"},
      {"u", "2024-03-04 13:05:09Z"},
      {"d", "03/04/2024"},
      {"T", "13:05:09"},
  };
  for (const auto& c : cases) EXPECT_EQ(fine.ToString(c.pattern), c.text) << c.pattern;
  EXPECT_EQ(kSample.ToString("ss.FFF"), "09");  // no fraction: the point goes too
  EXPECT_EQ(DateTime::Of(1, 1, 1).ToString("yyyy y"), "0001 1");
}

TEST(DateTimeTest, ParseExactReadsCustomPatterns) {
  EXPECT_EQ(DateTime::ParseExact("04 March, 2024", "dd MMMM, yyyy"), DateTime::Of(2024, 3, 4));
  EXPECT_EQ(DateTime::ParseExact("04 march, 2024", "dd MMMM, yyyy"), DateTime::Of(2024, 3, 4));
  EXPECT_EQ(DateTime::ParseExact("04-03-2024-13-05-09", "dd-MM-yyyy-HH-mm-ss"), kSample);
  EXPECT_EQ(DateTime::ParseExact("2024-03-04T13:05:09.1234567Z", "o"),
            DateTime(kSample.Ticks() + 1234567, DateTimeKind::Utc));
  EXPECT_EQ(DateTime::ParseExact("01:05 PM", "hh:mm tt"), DateTime::Of(1, 1, 1, 13, 5, 0));
  EXPECT_EQ(DateTime::ParseExact("Mon 04", "ddd dd"), std::nullopt);  // 0001-01-04 is a Thursday
  for (const char* text : {"4 March, 2024", "04 Marchh, 2024", "31 April, 2024", "04 March 2024", "04 March, 24",
                           "", "04 March, 2024 "}) {
    EXPECT_FALSE(DateTime::ParseExact(text, "dd MMMM, yyyy").has_value()) << text;
  }
}

TEST(DateTimeTest, ParseIsTolerantButReportsFailure) {
  EXPECT_EQ(DateTime::Parse("3/4/2024"), DateTime::Of(2024, 3, 4));
  EXPECT_EQ(DateTime::Parse(" 03/04/2024 13:05 "), DateTime::Of(2024, 3, 4, 13, 5, 0));
  EXPECT_EQ(DateTime::Parse("3/4/2024 1:05:09 PM"), kSample);
  EXPECT_EQ(DateTime::Parse("03/04/2024 12:00:00 am"), DateTime::Of(2024, 3, 4));
  EXPECT_EQ(DateTime::Parse("03/04/2024 13:05:09.5"), DateTime(kSample.Ticks() + 5'000'000));
  EXPECT_EQ(DateTime::Parse("03/04/2024 13:05:09.12345675555555555555555555555555"),
            DateTime(kSample.Ticks() + 1'234'567));
  EXPECT_EQ(DateTime::Parse("2024-03-04T13:05:09Z"), DateTime(kSample.Ticks(), DateTimeKind::Utc));
  EXPECT_EQ(DateTime::Parse("2024-03-04T15:05:09+02:00"), DateTime(kSample.Ticks(), DateTimeKind::Utc));
  EXPECT_EQ(DateTime::Parse("2024-03-04T13:05:09Z")->Kind(), DateTimeKind::Utc);
  for (const char* text : {"", "garbage", "13/01/2024 00:00:00", "02/30/2024 00:00:00", "04/31/2024 10:00:00",
                           "03/04/2024 24:00:00", "03/04/2024 13:60:00", "03/04/2024 13:05:09 tail", "00/04/2024",
                           "03/04/24", "03/04-2024", "03/04/10000", "03/04/0000 00:00:00", "03/04/2024 13:05:09 PM",
                           "2024-03-04T", "01/01/0001 00:00:00+01:00"}) {
    EXPECT_FALSE(DateTime::Parse(text).has_value()) << text;
  }
}

TEST(DateTimeTest, CalendarFields) {
  EXPECT_EQ(kSample.GetDayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime::MinValue().GetDayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(kLast.GetDayOfWeek(), DayOfWeek::Friday);
  EXPECT_EQ(kSample.DayOfYear(), 64);
  EXPECT_EQ(kLast.DayOfYear(), 365);
  EXPECT_EQ(kSample.Date(), DateTime::Of(2024, 3, 4));
  EXPECT_EQ(kSample.TimeOfDay(), TimeSpan::FromParts(0, 13, 5, 9));
  EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
  EXPECT_EQ(DateTime::MaxValue().Month(), 12);
  EXPECT_EQ(DateTime::MaxValue().Day(), 31);
  EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::MaxTicks);
  EXPECT_EQ(DateTime::FromParts(2023, 2, 29), std::nullopt);
  EXPECT_EQ(DateTime::FromParts(0, 1, 1), std::nullopt);
  EXPECT_THROW(DateTime::Of(2024, 13, 1), std::out_of_range);
  EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(DateTimeTest, UnixTime) {
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::Of(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1709557509000), kSample);
  EXPECT_EQ(kSample.ToUnixTimeSeconds(), 1709557509);
  EXPECT_EQ(kSample.ToUnixTimeMilliseconds(), 1709557509000);
  EXPECT_EQ(DateTime(DateTime::UnixEpochTicks - 1).ToUnixTimeMilliseconds(), -1);
  EXPECT_EQ(DateTime::MinValue().ToUnixTimeSeconds(), -62135596800);
}

TEST(DateTimeTest, ArithmeticClampsToTheRange) {
  EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue() + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(kSample.AddDays(1) - kSample, TimeSpan::FromDays(1));
  EXPECT_EQ(DateTime::MinValue() - kSample, TimeSpan(-kSample.Ticks()));
  EXPECT_EQ(DateTime::Of(2024, 1, 31).AddMonths(1), DateTime::Of(2024, 2, 29));
  EXPECT_EQ(DateTime::Of(2023, 1, 31).AddMonths(1), DateTime::Of(2023, 2, 28));
  EXPECT_EQ(DateTime::Of(2024, 2, 29).AddYears(1), DateTime::Of(2025, 2, 28));
  EXPECT_EQ(DateTime::Of(2024, 3, 4).AddMonths(-15), DateTime::Of(2022, 12, 4));
  EXPECT_EQ(kLast.AddMonths(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime(-5), DateTime::MinValue());
}

class WallClockTest : public ::testing::Test {
 protected:
  void TearDown() override {
    WallClock::SetSource(nullptr);
    WallClock::SetFixedOffset(std::nullopt);
  }
};

TEST_F(WallClockTest, NowFollowsTheClockAndTheZone) {
  WallClock::SetSource([] { return kSample.Ticks(); });
  WallClock::SetFixedOffset(TimeSpan::FromHours(13));
  EXPECT_EQ(DateTime::UtcNow(), kSample);
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::Now(), kSample + TimeSpan::FromHours(13));
  EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Now().ToUniversalTime(), kSample);
  EXPECT_EQ(DateTime::Now().ToLocalTime(), DateTime::Now());
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());  // clamped
}

TEST_F(WallClockTest, SystemClockIsCurrent) {
  DateTime now = DateTime::UtcNow();
  EXPECT_GE(now.Year(), 2024);
  EXPECT_LE(now.Year(), 9999);
  EXPECT_LE((DateTime::Now().ToUniversalTime() - now).Duration(), TimeSpan::FromSeconds(5));
}

}  // namespace
}  // namespace tuvari
