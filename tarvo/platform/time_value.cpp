#include "tarvo/platform/time_value.h"

#include "tarvo/platform/internal/c_locale.h"
#include "tarvo/platform/internal/local_time.h"
#include "tarvo/platform/internal/per_thread.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

TimeValue TimeValue::Now() {
  return TimeValue(std::time(nullptr));
}

namespace {

std::time_t LocalToSeconds(int year, int month, int day, int hour, int minute, int second) {
  // A year whose distance from 1900, or a month whose distance from January, is beyond an int
  // cannot be a time at all; mktime carries every other part over into the next larger one.
  constexpr int kLeast = std::numeric_limits<int>::min();
  if (year < kLeast + 1900 || month < kLeast + 1) return static_cast<std::time_t>(-1);
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  parts.tm_sec = second;
  parts.tm_isdst = -1;
  return mktime(&parts);
}

// mktime looks at the time zone anew on every call (the TZ variable, and the zone file when
// TZ is unset), which costs more than the conversion itself. A day without a change of
// offset is one local midnight plus the clock time, so each thread keeps the last few days it
// converted (a log mixes today's times with the dates its sentences carry), each for the zone
// it converted it in, and asks mktime only for a day or zone it does not hold.
class LocalDayCache {
 public:
  // The seconds of a clock time on the given date, or nothing when the cache cannot answer:
  // a day on which the offset changes, or values that mktime would carry into another day.
  std::optional<std::time_t> Find(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
      return std::nullopt;
    const char* zone = std::getenv("TZ");
    const Day& found = DayOf(year, month, day, zone);
    if (!found.steady) return std::nullopt;
    return found.midnight + hour * 3600 + minute * 60 + second;
  }

 private:
  struct Day {
    int year = 0;
    int month = 0;
    int day = 0;
    std::string zone;
    bool zone_set = false;
    std::time_t midnight = 0;
    bool steady = false;  // 24 hours long, its midnight its own
  };

  const Day& DayOf(int year, int month, int day, const char* zone) {
    const std::string_view zone_name = zone ? zone : "";
    for (const Day& held : days_) {
      if (held.year == year && held.month == month && held.day == day &&
          held.zone_set == (zone != nullptr) && held.zone == zone_name)
        return held;
    }
    Day& made = days_[next_];
    next_ = (next_ + 1) % days_.size();
    made.year = year;
    made.month = month;
    made.day = day;
    made.zone.assign(zone_name);
    made.zone_set = zone != nullptr;
    made.midnight = LocalToSeconds(year, month, day, 0, 0, 0);
    const std::time_t next_midnight = LocalToSeconds(year, month, day + 1, 0, 0, 0);
    std::tm check{};
    made.steady = made.midnight != static_cast<std::time_t>(-1) &&
                  next_midnight - made.midnight == 86400 && ToLocalParts(made.midnight, check) &&
                  check.tm_year + 1900 == year && check.tm_mon + 1 == month &&
                  check.tm_mday == day && check.tm_hour == 0 && check.tm_min == 0 &&
                  check.tm_sec == 0;
    return made;
  }

  std::array<Day, 8> days_{};  // an unused entry is not steady, so it never answers
  std::size_t next_ = 0;
};

}  // namespace

TimeValue TimeValue::FromLocal(int year, int month, int day, int hour, int minute, int second) {
  if (const std::optional<std::time_t> seconds =
          PerThread<LocalDayCache>().Find(year, month, day, hour, minute, second))
    return TimeValue(*seconds);
  const std::time_t seconds = LocalToSeconds(year, month, day, hour, minute, second);
  // mktime answers -1 for a date it cannot represent; keep that as "no time".
  return TimeValue(seconds == static_cast<std::time_t>(-1) ? 0 : seconds);
}

std::tm TimeValue::Local() const {
  std::tm parts{};
  ToLocalParts(seconds_, parts);
  return parts;
}

std::string TimeValue::Format(const char* pattern) const {
  const std::tm parts = Local();
  const CLocaleScope c_locale;  // "%p" and month names as in "C", whatever the user's locale
  std::array<char, 256> buffer{};
  const std::size_t length = std::strftime(buffer.data(), buffer.size(), pattern, &parts);
  return std::string(buffer.data(), length);
}

}  // namespace platform
