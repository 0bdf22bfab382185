#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// The time of day, which the game's logic never looks at. Stamps count from 1970-01-01 00:00 UTC.
namespace sweetspot::TimeUtils {

// What the user's calendar and clock show.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

std::int64_t TimeNowSec();
// A stamp up to 10,000,000,000 is in seconds, a larger one in milliseconds. Both directions use
// the time zone's offset at the start of 1970.
LocalTime TimeStampToDateTime(std::int64_t ts);
std::int64_t DateTimeToTimeStamp(LocalTime time);
// "13:05:09"
std::string TimeFormat(std::int64_t ts);
// In its largest whole unit: "2h", "59m", "5s".
std::string SecondsToHourSecond(int seconds);
// Minutes and seconds: "09:05", "125:00".
std::string SecondsToHourSecondOld(int seconds);

}  // namespace sweetspot::TimeUtils
