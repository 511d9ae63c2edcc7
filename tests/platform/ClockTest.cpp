// Civil-date arithmetic, spans and the clock the driver steps.
#include <gtest/gtest.h>

#include "platform/Clock.h"

using ww::DateTime;
using ww::TimeSpan;

namespace {

// Pins the calendar arithmetic by comparing computed dates, spans and clock readings with values
// worked out by hand. The calendar rules are checked first, then the mapping between dates and
// signed seconds counted from 1970-01-01, then the sums, differences and comparisons. The manual
// clock is moved by frame-sized steps, while the system clock can only be asked for a valid date,
// since its reading differs from run to run.
TEST(DateTime, ValidityFollowsTheCalendar) {
  struct Case {
    DateTime t;
    bool valid;
  } cases[] = {
      {{2024, 2, 29, 0, 0, 0}, true},  {{2023, 2, 29, 0, 0, 0}, false}, {{2000, 2, 29, 0, 0, 0}, true},
      {{1900, 2, 29, 0, 0, 0}, false}, {{2021, 4, 31, 0, 0, 0}, false}, {{2021, 12, 31, 23, 59, 59}, true},
      {{2021, 13, 1, 0, 0, 0}, false}, {{2021, 0, 1, 0, 0, 0}, false},  {{2021, 5, 0, 0, 0, 0}, false},
      {{2021, 5, 1, 24, 0, 0}, false}, {{2021, 5, 1, 0, 60, 0}, false}, {{2021, 5, 1, 0, 0, -1}, false},
      {{0, 1, 1, 0, 0, 0}, false},     {{9999, 12, 31, 0, 0, 0}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.t.IsValid(), c.valid) << c.t.ToString();
}

TEST(DateTime, SecondsRoundTripAndKnownPoints) {
  EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0}).ToSeconds(), 0);
  EXPECT_EQ((DateTime{2000, 3, 1, 0, 0, 0}).ToSeconds(), 951868800);
  EXPECT_EQ((DateTime{1969, 12, 31, 23, 59, 59}).ToSeconds(), -1);
  EXPECT_EQ((DateTime{1, 1, 1, 0, 0, 0}).ToSeconds(), -62135596800);  // .NET's tick 0
  // Every day from 1599 to 2401 survives the round trip and follows the one before.
  int64_t prev = DateTime{1599, 1, 1, 0, 0, 0}.ToSeconds() - 86400;
  // The span takes in the leap centuries 1600, 2000 and 2400 as well as 1700, 1800, 1900, 2100,
  // 2200 and 2300, which have no 29 February.
  for (int y = 1599; y <= 2401; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= ww::DaysInMonth(y, m); ++d) {
        DateTime t{y, m, d, 13, 14, 15};
        int64_t s = t.Date().ToSeconds();
        ASSERT_EQ(s, prev + 86400) << t.ToString();
        ASSERT_EQ(DateTime::FromSeconds(t.ToSeconds()), t);
        prev = s;
      }
    }
  }
}

TEST(DateTime, AddingAndComparing) {
  DateTime eve{2023, 12, 31, 23, 59, 30};
  EXPECT_EQ(eve.AddSeconds(45), (DateTime{2024, 1, 1, 0, 0, 15}));
  // 31 days reach 31 January and the other 29 reach 29 February, so the sum crosses both a year
  // and a leap month.
  EXPECT_EQ(eve.AddDays(60), (DateTime{2024, 2, 29, 23, 59, 30}));
  EXPECT_EQ((DateTime{2024, 3, 1, 0, 0, 0}).AddSeconds(-1), (DateTime{2024, 2, 29, 23, 59, 59}));
  EXPECT_EQ(eve.Date().AddDays(1), (DateTime{2024, 1, 1, 0, 0, 0}));  // the next midnight
  EXPECT_LT(eve, eve.AddSeconds(1));
  EXPECT_LT((DateTime{2023, 1, 31, 0, 0, 0}), (DateTime{2023, 2, 1, 0, 0, 0}));
  EXPECT_GT((DateTime{2080, 4, 12, 5, 27, 0}), eve);
}

TEST(TimeSpan, ComponentsArePartsNotTotals) {
  DateTime base{2024, 5, 10, 12, 0, 0};
  struct Case {
    int64_t seconds;
    int64_t days;
    int hours, minutes, secs;
  } cases[] = {
      {5 * 3600 + 40 * 60, 0, 5, 40, 0},
      {86400 + 3 * 3600, 1, 3, 0, 0},  // 1 day 3 h: Hours() is 3
      {86400, 1, 0, 0, 0},
      {2 * 3600 + 15 * 60 + 7, 0, 2, 15, 7},
      {-(3600 + 30 * 60), 0, -1, -30, 0},  // negative spans share the sign
  };
  for (const auto& c : cases) {
    // Taking the span from a subtraction tests AddSeconds and the minus operator together. For
    // -5400 seconds the parts are -1 h and -30 min: division truncates towards zero instead of
    // giving -2 h and +30 min.
    TimeSpan span = base.AddSeconds(c.seconds) - base;
    EXPECT_EQ(span.TotalSeconds(), c.seconds);
    EXPECT_EQ(span.Days(), c.days);
    EXPECT_EQ(span.Hours(), c.hours);
    EXPECT_EQ(span.Minutes(), c.minutes);
    EXPECT_EQ(span.Seconds(), c.secs);
  }
  EXPECT_DOUBLE_EQ(TimeSpan{5400}.TotalHours(), 1.5);
}

TEST(ManualClock, SixtyFramesMakeOneSecond) {
  DateTime start{2026, 12, 23, 23, 59, 58};
  ww::ManualClock clock(start);
  // Neither step is exactly a sixtieth, so sixty of them need not add up to exactly 1, yet the
  // second must turn on frame 60 and not on 59 or 61.
  for (double dt : {double(1.f / 60.f), 1.0 / 60.0}) {  // the float step and the exact one
    clock.Set(start);
    for (int i = 0; i < 59; ++i) clock.Advance(dt);
    EXPECT_EQ(clock.Now(), start);
    clock.Advance(dt);
    EXPECT_EQ(clock.Now(), start.AddSeconds(1));
  }
  clock.Set(start);
  for (int i = 0; i < 60 * 3600; ++i) clock.Advance(1.0 / 60.0);  // an hour of frames
  EXPECT_EQ(clock.Now(), start.AddSeconds(3600));
  clock.Advance(2.5);
  clock.Advance(-0.25);
  EXPECT_EQ(clock.Now(), start.AddSeconds(3602));
  clock.Set(start);  // drops the fraction too
  // A fraction of at least 0.25 was pending before Set; had it survived, adding 0.75 would
  // complete a second.
  clock.Advance(0.75);
  EXPECT_EQ(clock.Now(), start);
}

TEST(SystemClock, GivesAValidLocalTime) { EXPECT_TRUE(ww::SystemClock().Now().IsValid()); }

}  // namespace
