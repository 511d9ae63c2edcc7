/*
 * Converts between stored date arrays and date-times, and reads the clock. ReadDate holds the
 * validity rule that ArrToDateTime and IsDateArr, and through it SoundDateArr, go by.
 */
#include "core/DateArr.h"

#include "platform/App.h"

namespace {

bool ReadDate(std::span<const int> arr, ww::DateTime& out) {
  ww::DateTime t = kFallbackDate;
  if (arr.size() == 3) {
    t = ww::DateTime{arr[0], arr[1], arr[2], 0, 0, 0};
  } else if (arr.size() == 6) {
    t = ww::DateTime{arr[0], arr[1], arr[2], arr[3], arr[4], arr[5]};
  } else {
    return false;
  }
  if (!t.IsValid()) return false;
  // out is written only on success, which lets ArrToDateTime preset the fallback.
  out = t;
  return true;
}

}  // namespace

DateArr DateTimeToArr(const ww::DateTime& time) {
  const ww::DateTime& t = time < kFirstDate ? kFirstDate : kLastDate < time ? kLastDate : time;
  return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

DateArr SoundDateArr(const DateArr& arr) {
  if (IsDateArr(arr)) return arr;
  // Year 12000 becomes kLastDate; month 13 of 2024 becomes kFallbackDate.
  return DateTimeToArr(arr[0] > kLastDate.year ? kLastDate : kFallbackDate);
}

ww::DateTime ArrToDateTime(std::span<const int> arr) {
  ww::DateTime t = kFallbackDate;
  ReadDate(arr, t);
  return t;
}

bool IsDateArr(std::span<const int> arr) {
  ww::DateTime t;
  return ReadDate(arr, t);
}

ww::DateTime GetGoogleDateTime() {
  if (ww::DeviceClock* clock = ww::App::Get().clock) return clock->Now();
  static ww::SystemClock system;
  return system.Now();
}
