#include "tarvo/nmea/sentences/zda.h"

#include "tarvo/nmea/core/internal/numbers.h"
#include "tarvo/nmea/core/utc_field_rows.h"

using namespace tarvo::nmea;

namespace {

// A day, month or year: digits only. Other text ("1PPP", "-2") reads as 0.
int DatePart(const CSENTENCE& s, int field) {
  return IsAllDigits(s.Field(field)) ? s.Integer(field) : 0;
}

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

// A day, month or year member. Text that is not digits is absent, so that the member and the
// Utc moment agree on it, as read and as written. (The fix time reads the fields as atoi
// does, and is never written.)
struct DatePartCodec : IntegerCodec {
  bool OutOfRange(const std::string& text) const { return !IsAllDigits(text); }
  void Read(const CSENTENCE& s, int field, int& value) const { value = DatePart(s, field); }
};

}  // namespace

ZDA::ZDA() : TableDecoder("ZDA") {
  Empty();
}

const FieldTable<ZDA>& ZDA::Fields() {
  static const FieldTable<ZDA> table{
      TextField(&ZDA::UtcText, 1, "UtcText"),
      MemberField(&ZDA::FixTime, 1, "FixTime", DateAndTimeCodec{}),
      MemberField(&ZDA::Day, 2, "Day", DatePartCodec{}),
      MemberField(&ZDA::Month, 3, "Month", DatePartCodec{}),
      MemberField(&ZDA::Year, 4, "Year", DatePartCodec{}),
      IntegerField(&ZDA::LocalHourOffset, 5, "LocalHourOffset"),
      IntegerField(&ZDA::LocalMinuteOffset, 6, "LocalMinuteOffset"),
      UtcDayMonthYearField(&ZDA::Utc, 1, 2, "Utc"),
  };
  return table;
}
