// What the application decodes from the receiver's replies.

#include <cstdint>

#include "tarvo/receiver/tarvo_port.h"

namespace {

constexpr std::int64_t kMinutesPerDay = 1440;
constexpr std::int64_t kMinutesPerMonth = 31 * kMinutesPerDay;  // the code's months all have 31
constexpr std::int64_t kMinutesPerYear = 12 * kMinutesPerMonth;
// Indexed by month number from 1; the zero at index 0 lets a sum start there. February has 28
// here, the leap day is added apart.
constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsLeap(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

// Adds the four header bytes and the data up to its last two, which hold the sum low byte first.
// Header 40 29 02 00 (hex) with data 6B 00 holds: the header adds up to 6B and no data byte comes
// before the sum.
int CTarvoPort::CheckSum(const unsigned char* header, const unsigned char* data, int length) {
  if (!header || !data || length < 2) return 0;
  std::uint32_t sum = 0;
  for (int i = 0; i < 4; ++i) sum += header[i];
  for (int i = 0; i < length - 2; ++i) sum += data[i];
  const std::uint32_t stored = data[length - 1] * 256u + data[length - 2];
  return sum == stored ? 1 : 0;
}

// Peels years, months and days off a count of minutes; a refused call leaves the outputs
// untouched. 12946620 is 24 years, 2 months, 0 days and 17 hours: 2 March 2024, day 2 + 1 + 31 +
// 28 = 62.
int CTarvoPort::GetDateTime(long code, short* year, char* month, char* day, int* dayOfYear) {
  if (code < 0 || !year || !month || !day || !dayOfYear) return 0;
  const std::int64_t years = code / kMinutesPerYear;
  const std::int64_t in_year = code % kMinutesPerYear;
  const int month_index = static_cast<int>(in_year / kMinutesPerMonth);  // 0 to 11
  const std::int64_t in_month = in_year % kMinutesPerMonth;
  int day_of_month = static_cast<int>(in_month / kMinutesPerDay) + 1;
  // The receiver's day turns at 17:00; nothing carries into the month or year.
  if ((in_month % kMinutesPerDay) / 60 > 16) ++day_of_month;

  const std::int64_t full_year = 2000 + years;
  const int month_number = month_index + 1;
  int day_of_year = day_of_month;
  if (month_number == 2) {
    day_of_year += 31;
  } else if (month_number > 2) {
    // The day of the year follows the real calendar, unlike the code's 31-day months.
    day_of_year += IsLeap(full_year) ? 1 : 0;
    for (int i = 0; i < month_number; ++i) day_of_year += kDays[i];
  }
  *year = static_cast<short>(full_year);
  *month = static_cast<char>(month_number);
  *day = static_cast<char>(day_of_month);
  *dayOfYear = day_of_year;
  return 1;
}
