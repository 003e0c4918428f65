#include "tarvo/nmea/core/internal/time_of_day.h"

#include <algorithm>

#include "tarvo/nmea/core/internal/numbers.h"

namespace tarvo::nmea {

platform::TimeValue TimeOfDay(std::string_view hhmmss, platform::TimeValue today) {
  const auto pair = [hhmmss](std::size_t at) {
    return ReadInteger(hhmmss.substr(std::min(at, hhmmss.size()), 2));
  };
  const std::tm date = today.Local();
  return platform::TimeValue::FromLocal(date.tm_year + 1900, date.tm_mon + 1, date.tm_mday, pair(0),
                                        pair(2), pair(4));
}

}  // namespace tarvo::nmea
