/*
 * Reads time and date fields strictly and joins them into UTC moments. The field readers test for
 * digits before they convert, and report a bad field as an empty optional, which UtcOnDate and
 * UtcNear pass on to their callers. UtcNear builds on UtcOnDate by borrowing the date of an
 * earlier moment. Nothing is remembered between calls; the caller supplies that earlier moment.
 */
#include "tarvo/nmea/core/utc_fields.h"

#include <string>

#include "tarvo/nmea/core/internal/numbers.h"

namespace tarvo::nmea {

namespace {

// The number of a run of at most nine digits (checked by the caller).
int NumberOf(std::string_view digits) {
  // Nine digits reach at most 999999999, which a 32-bit int still holds.
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

OptionalDate CalendarDate(int year, int month, int day) {
  // std::chrono's month and day hold one byte: 257 would wrap to 1.
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // The range test lets 31 April and 29 February 2023 through; ok() knows the month lengths and
  // leap years and rejects them.
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace

std::optional<std::chrono::microseconds> TimeOfDayOfField(std::string_view text) {
  using namespace std::chrono;
  // Without the length test, substr(6) below would throw on a shorter text.
  if (text.size() < 6 || !IsAllDigits(text.substr(0, 6))) return std::nullopt;
  const std::string_view rest = text.substr(6);
  if (!rest.empty() && (rest.front() != '.' || (rest.size() > 1 && !IsAllDigits(rest.substr(1)))))
    return std::nullopt;
  const int hour = NumberOf(text.substr(0, 2));
  const int minute = NumberOf(text.substr(2, 2));
  const int second = NumberOf(text.substr(4, 2));
  const bool leap_second = hour == 23 && minute == 59 && second == 60;
  if (hour > 23 || minute > 59 || (second > 59 && !leap_second)) return std::nullopt;
  if (leap_second) return microseconds{days{1}} - microseconds{1};

  long long fraction = 0;
  const std::string_view digits = rest.empty() ? rest : rest.substr(1);
  // Always takes six places, so the result is in microseconds: ".25" gives 250000, and a seventh
  // digit is never read.
  for (std::size_t i = 0; i < 6; ++i)
    fraction = fraction * 10 + (i < digits.size() ? digits[i] - '0' : 0);
  return duration_cast<microseconds>(hour * 1h + minute * 1min + second * 1s) +
         microseconds{fraction};
}

OptionalDate DateOfDdMmYy(std::string_view text) {
  if (text.size() != 6 || !IsAllDigits(text)) return std::nullopt;
  const int two_digit_year = NumberOf(text.substr(4, 2));
  // "94" becomes 1994 and "79" becomes 2079.
  const int year = two_digit_year >= 80 ? 1900 + two_digit_year : 2000 + two_digit_year;
  return CalendarDate(year, NumberOf(text.substr(2, 2)), NumberOf(text.substr(0, 2)));
}

OptionalDate DateOfDayMonthYear(std::string_view day, std::string_view month,
                                std::string_view year) {
  if (!IsAllDigits(day) || !IsAllDigits(month) || !IsAllDigits(year)) return std::nullopt;
  // By value, as the day, month and year members read and write them ("002025" is 2025).
  const int year_number = ReadInteger(year);
  if (year_number < 1000 || year_number > 9999) return std::nullopt;
  return CalendarDate(year_number, ReadInteger(month), ReadInteger(day));
}

OptionalUtcTime UtcOnDate(std::string_view time_field, const OptionalDate& date) {
  using namespace std::chrono;
  const auto time_of_day = TimeOfDayOfField(time_field);
  if (!date || !time_of_day) return std::nullopt;
  return UtcTime{sys_days{*date}} + *time_of_day;
}

OptionalUtcTime UtcNear(std::string_view time_field, const OptionalUtcTime& stream_time) {
  using namespace std::chrono;
  if (!stream_time) return std::nullopt;
  OptionalUtcTime moment = UtcOnDate(time_field, year_month_day{floor<days>(*stream_time)});
  if (!moment) return std::nullopt;
  // With the stream at 23:59:50, the field "000010" first lands almost a day earlier and is moved
  // on to the next date. A moment moved on here ends less than twelve hours ahead, so the next
  // test cannot undo it.
  if (*moment < *stream_time - 12h) *moment += days{1};
  if (*moment > *stream_time + 12h) *moment -= days{1};
  return moment;
}

}  // namespace tarvo::nmea
