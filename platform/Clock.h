#pragma once
// Local wall-clock time: a civil date and time with whole seconds (no time zone), spans
// between two of them, and the device clock behind an interface the driver can set.
#include <compare>
#include <cstdint>
#include <string>

namespace ww {

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);  // 0 for a month outside 1 to 12
// Days since 1 January 1970 in the proleptic Gregorian calendar, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

// A signed span of whole seconds. The components work like a .NET TimeSpan: they are the
// parts of the span, not totals (1 day 3 h gives Days() 1, Hours() 3), and share its sign.
struct TimeSpan {
  int64_t totalSeconds = 0;

  static TimeSpan FromSeconds(int64_t s) { return TimeSpan{s}; }
  int64_t TotalSeconds() const { return totalSeconds; }
  double TotalMinutes() const { return double(totalSeconds) / 60.0; }
  double TotalHours() const { return double(totalSeconds) / 3600.0; }
  double TotalDays() const { return double(totalSeconds) / 86400.0; }
  int64_t Days() const { return totalSeconds / 86400; }
  int Hours() const { return int(totalSeconds / 3600 % 24); }
  int Minutes() const { return int(totalSeconds / 60 % 60); }
  int Seconds() const { return int(totalSeconds % 60); }

  friend auto operator<=>(const TimeSpan&, const TimeSpan&) = default;
};

struct DateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  // Year 1 to 9999, a real day of that month, 0-23 h, 0-59 min, 0-59 s.
  bool IsValid() const;
  // Seconds since 1970-01-01 00:00:00 of the same clock; meaningful for valid dates.
  int64_t ToSeconds() const;
  static DateTime FromSeconds(int64_t seconds);

  DateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
  DateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }
  DateTime Date() const { return DateTime{year, month, day, 0, 0, 0}; }  // that day's midnight
  std::string ToString() const;                                          // "2026-12-23 06:45:12"

  // Field by field, which is time order for valid dates.
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
  friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan{a.ToSeconds() - b.ToSeconds()}; }
  friend DateTime operator+(const DateTime& t, TimeSpan span) { return t.AddSeconds(span.totalSeconds); }
  friend DateTime operator-(const DateTime& t, TimeSpan span) { return t.AddSeconds(-span.totalSeconds); }
};

// The device's local date and time.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual DateTime Now() = 0;
};

class SystemClock : public DeviceClock {
 public:
  DateTime Now() override;
};

// A clock that moves only when told to; the headless driver advances it with its frames.
// Fractions of a second are kept, so sixty frames of 1/60 s add exactly one second.
class ManualClock : public DeviceClock {
 public:
  explicit ManualClock(DateTime start = DateTime{2026, 1, 1, 12, 0, 0}) { Set(start); }
  void Set(DateTime time);  // also drops any pending fraction
  void Advance(double seconds);
  DateTime Now() override { return DateTime::FromSeconds(seconds_); }

 private:
  int64_t seconds_ = 0;
  int64_t nanos_ = 0;  // 0 to 999999999, the part of a second not yet shown
};

}  // namespace ww
