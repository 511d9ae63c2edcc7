#pragma once
// Dates as the player record stores them: six ints (year, month, day, hour, minute,
// second) of device local time.
#include <array>
#include <span>

#include "platform/Clock.h"

using DateArr = std::array<int, 6>;

// What a date array that holds no date reads as: 21 September 1995, midnight.
inline constexpr ww::DateTime kFallbackDate{1995, 9, 21, 0, 0, 0};

// The first and last moments a date array can hold (years 1 to 9999).
inline constexpr ww::DateTime kFirstDate{1, 1, 1, 0, 0, 0};
inline constexpr ww::DateTime kLastDate{9999, 12, 31, 23, 59, 59};

// A time outside the years 1 to 9999 (a device clock set far ahead) is stored as the nearest
// end, so a record never holds a date its own loader would refuse.
DateArr DateTimeToArr(const ww::DateTime& time);

// The array as the save file may hold it: itself when it is a date; otherwise kLastDate for a
// year past 9999 (a clock set far ahead stays ahead) and kFallbackDate for anything else.
DateArr SoundDateArr(const DateArr& arr);

// 3 entries: that day at midnight; 6 entries: that moment. Any other length, or values
// that do not form a real date and time (month 13, day 0, 30 February), give kFallbackDate.
ww::DateTime ArrToDateTime(std::span<const int> arr);

// True when ArrToDateTime reads the array as the date it holds rather than the fallback.
bool IsDateArr(std::span<const int> arr);

// The device's local date and time now (App's clock when one is set). No network is
// involved; the name is the one the rest of the game calls it by.
ww::DateTime GetGoogleDateTime();
