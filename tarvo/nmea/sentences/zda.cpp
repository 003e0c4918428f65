#include "tarvo/nmea/sentences/zda.h"

#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

namespace {

// The time field and the day, month and year after it as one time value. Never written
// and kept by Empty, like the Time reader's members.
struct DateAndTimeCodec : TimeCodec {
  static constexpr int kWidth = 4;
  void Read(const CSENTENCE& s, int field, platform::TimeValue& value) const {
    // No date at all: mktime would make year -1 of the zeros.
    if (s.Field(field + 1).empty() && s.Field(field + 2).empty() && s.Field(field + 3).empty()) {
      value = s.Time(field);
      return;
    }
    const ClockDigits clock = ReadClockDigits(s.Field(field));
    value = platform::TimeValue::FromLocal(s.Integer(field + 3), s.Integer(field + 2),
                                           s.Integer(field + 1), clock.hours, clock.minutes,
                                           clock.seconds);
  }
};

}  // namespace

ZDA::ZDA() : TableDecoder("ZDA") {
  Empty();
}

const FieldTable<ZDA>& ZDA::Fields() {
  static const FieldTable<ZDA> table{
      TextField(&ZDA::UtcText, 1, "UtcText"),
      MemberField(&ZDA::FixTime, 1, "FixTime", DateAndTimeCodec{}),
      IntegerField(&ZDA::Day, 2, "Day"),
      IntegerField(&ZDA::Month, 3, "Month"),
      IntegerField(&ZDA::Year, 4, "Year"),
      IntegerField(&ZDA::LocalHourOffset, 5, "LocalHourOffset"),
      IntegerField(&ZDA::LocalMinuteOffset, 6, "LocalMinuteOffset"),
      UtcDayMonthYearField(&ZDA::Utc, 1, 2, "Utc"),
  };
  return table;
}
