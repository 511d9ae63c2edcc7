// Date arrays in the record and the device time the game reads.
#include <gtest/gtest.h>

#include <vector>

#include "core/DateArr.h"
#include "platform/App.h"

namespace {

// An array counts as a date only with three or six entries that form a real calendar date and
// time; three entries mean midnight.
TEST(DateArr, ReadsThreeOrSixEntriesAndFallsBackOtherwise) {
  struct Case {
    std::vector<int> arr;
    ww::DateTime expected;
  } cases[] = {
      {{2021, 5, 1}, {2021, 5, 1, 0, 0, 0}},      {{2021, 5, 1, 13, 4, 5}, {2021, 5, 1, 13, 4, 5}},
      {{2021, 5, 1, 13}, kFallbackDate},          {{}, kFallbackDate},
      {{2021, 5, 1, 13, 4, 5, 6}, kFallbackDate}, {{2021, 13, 1}, kFallbackDate},
      {{2021, 5, 0, 0, 0, 0}, kFallbackDate},     {{2021, 2, 30, 0, 0, 0}, kFallbackDate},
      {{2021, 5, 1, 24, 0, 0}, kFallbackDate},    {{2024, 2, 29, 23, 59, 59}, {2024, 2, 29, 23, 59, 59}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ArrToDateTime(c.arr), c.expected) << c.arr.size();
    // Equality with the fallback can stand for "not a date" here because no row spells out the
    // fallback date itself.
    EXPECT_EQ(IsDateArr(c.arr), !(c.expected == kFallbackDate));
  }
  EXPECT_EQ(kFallbackDate, (ww::DateTime{1995, 9, 21, 0, 0, 0}));

  ww::DateTime t{2026, 12, 23, 6, 45, 12};
  EXPECT_EQ(DateTimeToArr(t), (DateArr{2026, 12, 23, 6, 45, 12}));
  EXPECT_EQ(ArrToDateTime(DateTimeToArr(t)), t);
}

TEST(DateArr, DeviceTimeComesFromTheAppsClock) {
  ww::App& app = ww::App::Get();
  // The app object outlives this test and `manual` does not, so the old clock must be put back at
  // the end.
  ww::DeviceClock* saved = app.clock;
  ww::ManualClock manual(ww::DateTime{2030, 1, 2, 3, 4, 5});
  app.clock = &manual;
  EXPECT_EQ(GetGoogleDateTime(), (ww::DateTime{2030, 1, 2, 3, 4, 5}));
  // Without a clock the exact time can't be known, so only its validity and a lower bound are
  // checked.
  app.clock = nullptr;
  EXPECT_TRUE(GetGoogleDateTime().IsValid());
  EXPECT_GT(GetGoogleDateTime(), (ww::DateTime{2020, 1, 1, 0, 0, 0}));
  app.clock = saved;
}

}  // namespace
