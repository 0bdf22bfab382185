/*
 * Converts between UTC stamps and local times by adding or subtracting one fixed offset, and
 * formats times and durations as short texts.
 */
#include "framework/extras/time_utils.h"

#include <fmt/chrono.h>

namespace sweetspot::TimeUtils {
namespace {

using namespace std::chrono;

// What a local clock showed at stamp 0: 08:00 where the offset is 28800 seconds.
LocalTime LocalEpoch() { return LocalTime(seconds(fmt::localtime(std::time_t{0}).tm_gmtoff)); }

}  // namespace

std::int64_t TimeNowSec() { return system_clock::to_time_t(system_clock::now()); }

LocalTime TimeStampToDateTime(std::int64_t ts) {
  return LocalEpoch() + (ts <= 10'000'000'000 ? seconds(ts) : milliseconds(ts));
}

std::int64_t DateTimeToTimeStamp(LocalTime time) {
  return duration_cast<seconds>(time - LocalEpoch()).count();
}

std::string TimeFormat(std::int64_t ts) {
  const LocalTime time = TimeStampToDateTime(ts);
  // Taking off the start of the day leaves the time since midnight. Since floor rounds down, this
  // holds before 1970 too.
  return fmt::format("{0:%H:%M:%S}", floor<seconds>(time - floor<days>(time)));
}

std::string SecondsToHourSecond(int seconds) {
  // The division drops the rest, so 7199 gives "1h".
  if (seconds >= 3600) return fmt::format("{0}h", seconds / 3600);
  return seconds >= 60 ? fmt::format("{0}m", seconds / 60) : fmt::format("{0}s", seconds);
}

std::string SecondsToHourSecondOld(int seconds) {
  return fmt::format("{0:02}:{1:02}", seconds / 60, seconds % 60);
}

}  // namespace sweetspot::TimeUtils
