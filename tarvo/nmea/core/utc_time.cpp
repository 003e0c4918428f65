/*
 * Writes a UTC moment as ISO 8601 text, with a fraction only when it is not zero.
 */
#include "tarvo/nmea/core/utc_time.h"

#include "tarvo/platform/format.h"

namespace tarvo::nmea {

std::string IsoText(UtcTime time) {
  using namespace std::chrono;
  // floor, not a cast, keeps the clock part from going negative for moments before 1970.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<microseconds> clock{time - day};
  std::string text = platform::Format(
      "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
      static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
      static_cast<int>(clock.seconds().count()));
  if (const auto fraction = clock.subseconds().count(); fraction != 0) {
    // 250000 is written as ".250000" and trimmed to ".25"; a nonzero fraction has a nonzero digit,
    // where the trimming stops.
    std::string digits = platform::Format(".%06lld", static_cast<long long>(fraction));
    while (digits.back() == '0') digits.pop_back();
    text += digits;
  }
  return text + "Z";
}

}  // namespace tarvo::nmea
