// The clock tick, the absence bonus for time away and the daily reset at midnight.
#include "EconomyRig.h"
#include "economy/ReconnectionPanel.h"
#include "platform/Base64.h"
#include "platform/Scene.h"
#include "platform/Storage.h"

namespace {

class AbsenceClockTest : public EconomyRig {
 protected:
  ReconnectionPanel& bonus() { return *gm().reconnectionPanel; }
  // The daily offer that midnight makes available again.
  static MyInfo WithSoldOffer(MyInfo r) {
    // The sold mark doubles as a probe: the daily reset sets it back to 0, which is what ResetRan
    // looks for.
    r.dayShopDatas[4].isSell = 1;
    return r;
  }
  bool ResetRan() { return gm().myInfo.dayShopDatas[4].isSell == 0; }
};

TEST_F(AbsenceClockTest, OnlyTheHoursPartOfTheTimeAwayCounts) {
  struct Case {
    const char* away;
    int64_t seconds;
    int bonus;
  };  // bonus 0: no panel
  // Whole days and minutes are dropped and the hours are capped at 10, so 27 h pays 3, 24 h pays
  // nothing and 11 h pays 10. A time in the future pays nothing either.
  const Case cases[] = {
      {"2 h 15 min", 2 * 3600 + 15 * 60, 2}, {"11 h", 11 * 3600, 10}, {"45 min", 45 * 60, 0},
      {"1 day 3 h", 27 * 3600, 3},           {"24 h", 24 * 3600, 0},  {"in the future", -2 * 3600, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away);
    MyInfo r = Veteran();
    r.logOutTimes = DateTimeToArr(kNow.AddSeconds(-c.seconds));
    StartWith(r);
    // The time away is measured somewhere between 0.9 and 2.5 seconds after the start, as the next
    // test shows, so the panel cannot be judged earlier.
    Seconds(2.5f);
    EXPECT_EQ(bonus().IsShown(), c.bonus > 0);
    if (c.bonus > 0) {
      EXPECT_EQ(bonus().cnt, c.bonus);
      EXPECT_EQ(bonus().id, 2);
      EXPECT_TRUE(gm().isStop);
    }
    runner.reset();
  }
}

TEST_F(AbsenceClockTest, TheTickWaitsForTheCheckThenFollowsTheClock) {
  MyInfo r = Veteran();
  r.logOutTimes = DateTimeToArr(kNow.AddSeconds(-3 * 3600));
  StartWith(r);
  Seconds(0.9f);
  EXPECT_EQ(gm().myInfo.logOutTimes, r.logOutTimes);  // not overwritten before it is measured
  Seconds(1.6f);
  EXPECT_EQ(bonus().cnt, 3);
  Seconds(5);
  // The steps above add up to 7.5 seconds. The stored time moves in ticks, so two seconds either
  // way are accepted.
  ww::TimeSpan drift = ArrToDateTime(gm().myInfo.logOutTimes) - kNow.AddSeconds(7);
  EXPECT_LE(std::abs(drift.TotalSeconds()), 2);
}

// A last-seen time that is no date would read as 1995 and pay the biggest bonus there is.
TEST_F(AbsenceClockTest, ALastSeenTimeThatIsNoDateCountsAsNow) {
  // Three kinds of bad value: parts out of range, a year far too large, and text in place of a
  // list.
  for (const char* stored : {"[2026, 13, 40, 25, 0, 0]", "[33715, 4, 12, 5, 27, 0]", "\"yesterday\""}) {
    SCOPED_TRACE(stored);
    ww::Json doc = MyInfoToJson(WithSoldOffer(Veteran()));
    doc["logOutTimes"] = ww::Json::parse(stored);
    // The bad value is written straight into the encoded save file, so it passes through loading
    // instead of being handed over as a finished record.
    ASSERT_TRUE(ww::WriteFileAtomic(DataDir() + "/myinfo.txt", ww::Base64::Encode(doc.dump())));
    ww::Log::ClearCaptured();
    StartGame(kNow);
    Seconds(2.5f);
    EXPECT_FALSE(bonus().IsShown());
    EXPECT_FALSE(ResetRan()) << "now is the same day";
    const auto& log = ww::Log::Captured();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
      return l.find("[ logOutTimes ] holds no valid date; read as now") != std::string::npos;
    }));
    runner.reset();
  }
}

TEST_F(AbsenceClockTest, ADifferentDayOfTheMonthResetsAtOnce) {
  struct Case {
    const char* what;
    ww::DateTime lastSeen, now;
    bool reset;
  };
  // The day number alone decides: two minutes across midnight go from 22 to 23 and reset, while 12
  // November to 12 December does not.
  const Case cases[] = {
      {"over midnight", {2026, 12, 22, 23, 59, 0}, {2026, 12, 23, 0, 1, 0}, true},
      {"same day", {2026, 12, 23, 9, 0, 0}, {2026, 12, 23, 9, 30, 0}, false},
      {"a month on, same day of the month", {2026, 11, 12, 9, 0, 0}, {2026, 12, 12, 9, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MyInfo r = WithSoldOffer(Veteran());
    r.logOutTimes = DateTimeToArr(c.lastSeen);
    StartWith(r, c.now);
    Seconds(2.5f);
    EXPECT_EQ(ResetRan(), c.reset);
    // Two minutes away hold no full hour, so the reset comes without a bonus.
    if (c.reset) { EXPECT_FALSE(bonus().IsShown()); }
    runner.reset();
  }
}

TEST_F(AbsenceClockTest, MidnightResetsAGameThatKeepsRunning) {
  ww::DateTime late{2026, 12, 23, 23, 59, 50};
  MyInfo r = WithSoldOffer(Veteran());
  // Last seen on the same day, so the check at start does not reset and only the scheduled
  // midnight can.
  r.logOutTimes = DateTimeToArr(late.AddSeconds(-60));
  StartWith(r, late);
  Seconds(2);
  EXPECT_FALSE(ResetRan());
  Seconds(7.5f);  // 23:59:59.5
  EXPECT_FALSE(ResetRan());
  Seconds(1);
  EXPECT_TRUE(ResetRan());
  // The next midnight is already waiting.
  EXPECT_EQ(scene().tweens.DelayedCount(&gm().currentTime), 1);
}

TEST_F(AbsenceClockTest, ANewCheckReplacesTheScheduledReset) {
  ww::DateTime late{2026, 12, 23, 23, 59, 0};
  MyInfo r = WithSoldOffer(Veteran());
  r.logOutTimes = DateTimeToArr(late);
  StartWith(r, late);
  Seconds(2);
  // Regaining focus runs the check again. If it added a timer without removing the old one, the
  // count below would be 2. The clock stays well before midnight, so the reset is still pending.
  runner->Focus(false);
  runner->Focus(true);
  Seconds(3);
  EXPECT_EQ(scene().tweens.DelayedCount(&gm().currentTime), 1);
}

}  // namespace
