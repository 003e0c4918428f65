#include "tarvo/nmea/sentences/zda.h"

#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/utc_field_rows.h"
#include "tarvo/nmea/core/utc_fields.h"

using namespace tarvo::nmea;

namespace {

// The day, month and year fields, from `day_field` on, as a date the calendar has; a date
// whose fields are not all there is judged by the parts it has: a day 1 to 31, a month 1 to
// 12, a year of digits.
bool IsDateWellFormed(const CSENTENCE& s, int day_field) {
  const std::string day = s.Field(day_field);
  const std::string month = s.Field(day_field + 1);
  const std::string year = s.Field(day_field + 2);
  if (!day.empty() && !month.empty() && !year.empty())
    return DateOfDayMonthYear(day, month, year).has_value();
  const auto part_in = [](const std::string& text, int least, int most) {
    if (text.empty()) return true;
    if (!IsAllDigits(text)) return false;
    const int value = ReadInteger(text);
    return value >= least && value <= most;
  };
  return part_in(day, 1, 31) && part_in(month, 1, 12) && (year.empty() || IsAllDigits(year));
}

// The time field and the day, month and year after it as one time value. Never written
// and kept by Empty, like the Time reader's members. It is present exactly when the time field
// is: a date without a time gives no time of day.
struct DateAndTimeCodec : TimeCodec {
  void Read(const CSENTENCE& s, int field, platform::TimeValue& value) const {
    // Without a whole date the calendar has (mktime would make day 0 of a month the day before
    // it): the Time reader's value.
    const OptionalDate date =
        DateOfDayMonthYear(s.Field(field + 1), s.Field(field + 2), s.Field(field + 3));
    if (!date) {
      value = s.Time(field);
      return;
    }
    // A time that is none reads as an empty one: midnight.
    value = TimeOfDayOnDate(s.Field(field), static_cast<int>(date->year()),
                            static_cast<int>(static_cast<unsigned>(date->month())),
                            static_cast<int>(static_cast<unsigned>(date->day())));
  }
};

// A day, month or year member, `part` fields after the day. A date that is not one is absent
// in all its fields, so that the members and the Utc moment agree on it, as read and as
// written.
struct DatePartCodec : IntegerCodec {
  int part = 0;
  bool OutOfRange(const CSENTENCE& s, int, int field) const {
    return !IsDateWellFormed(s, field - part);
  }
};

}  // namespace

ZDA::ZDA() : TableDecoder("ZDA") {
  Empty();
}

const FieldTable<ZDA>& ZDA::Fields() {
  static const FieldTable<ZDA> table{
      TimeTextField(&ZDA::UtcText, 1, "UtcText"),
      MemberField(&ZDA::FixTime, 1, "FixTime", DateAndTimeCodec{}),
      MemberField(&ZDA::Day, 2, "Day", DatePartCodec{{}, 0}),
      MemberField(&ZDA::Month, 3, "Month", DatePartCodec{{}, 1}),
      MemberField(&ZDA::Year, 4, "Year", DatePartCodec{{}, 2}),
      IntegerField(&ZDA::LocalHourOffset, 5, "LocalHourOffset"),
      IntegerField(&ZDA::LocalMinuteOffset, 6, "LocalMinuteOffset"),
      UtcDayMonthYearField(&ZDA::Utc, 1, 2, "Utc"),
  };
  return table;
}
