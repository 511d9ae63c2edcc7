#pragma once
// Dates as the player record stores them: six ints (year, month, day, hour, minute,
// second) of device local time.
#include <array>
#include <span>

#include "platform/Clock.h"

using DateArr = std::array<int, 6>;

// What a date array that holds no date reads as: 21 September 1995, midnight.
inline constexpr ww::DateTime kFallbackDate{1995, 9, 21, 0, 0, 0};

DateArr DateTimeToArr(const ww::DateTime& time);

// 3 entries: that day at midnight; 6 entries: that moment. Any other length, or values
// that do not form a real date and time (month 13, day 0, 30 February), give kFallbackDate.
ww::DateTime ArrToDateTime(std::span<const int> arr);

// True when ArrToDateTime reads the array as the date it holds rather than the fallback.
bool IsDateArr(std::span<const int> arr);

// The device's local date and time now (App's clock when one is set). No network is
// involved; the name is the one the rest of the game calls it by.
ww::DateTime GetGoogleDateTime();
