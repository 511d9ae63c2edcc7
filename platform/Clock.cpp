#include "platform/Clock.h"

#include <fmt/format.h>
#include <cmath>
#include <ctime>

namespace ww {
namespace {

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month - 1];
}

// Counts in 400-year eras starting on 1 March, so the leap day falls at the end of each
// year and the month lengths follow a fixed pattern.
int64_t DaysFromCivil(int year, int month, int day) {
  int64_t y = int64_t(year) - (month <= 2);
  int64_t era = FloorDiv(y, 400);
  int64_t yoe = y - era * 400;                                                  // 0 to 399
  int64_t doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // 0 to 365
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                          // 0 to 146096
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  int64_t z = days + 719468;
  int64_t era = FloorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  day = int(doy - (153 * mp + 2) / 5 + 1);
  month = int(mp < 10 ? mp + 3 : mp - 9);
  year = int(yoe + era * 400 + (month <= 2));
}

bool DateTime::IsValid() const {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
         hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

int64_t DateTime::ToSeconds() const {
  return DaysFromCivil(year, month, day) * 86400 + int64_t(hour) * 3600 + int64_t(minute) * 60 + second;
}

DateTime DateTime::FromSeconds(int64_t seconds) {
  int64_t days = FloorDiv(seconds, 86400);
  int64_t rest = seconds - days * 86400;
  DateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = int(rest / 3600);
  t.minute = int(rest / 60 % 60);
  t.second = int(rest % 60);
  return t;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

DateTime SystemClock::Now() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // A leap second (tm_sec 60) is folded into the second before it.
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

void ManualClock::Set(DateTime time) {
  seconds_ = time.ToSeconds();
  nanos_ = 0;
}

void ManualClock::Advance(double seconds) {
  if (!std::isfinite(seconds) || std::fabs(seconds) > 1e12) return;  // no clock runs that far
  // Whole nanoseconds: 1/60 s becomes 16666667 ns, so sixty frames carry over into exactly
  // one second (plus 20 ns that stay in the fraction) instead of falling just short of it.
  double whole = std::trunc(seconds);
  seconds_ += int64_t(whole);
  nanos_ += std::llround((seconds - whole) * 1e9);
  int64_t carry = FloorDiv(nanos_, 1000000000);
  seconds_ += carry;
  nanos_ -= carry * 1000000000;
}

}  // namespace ww
