/*
 * Sends a checker through a decoder's member visitor and aborts on the first bad value. Real
 * numbers must be finite and positions must fit the globe; the other kinds of member pass
 * unchecked. The sentence line is carried along only to be printed with a finding.
 */
#include "fuzz/support/member_ranges.h"

#include <cmath>

#include "fuzz/support/fuzz_check.h"
#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/member_visitor.h"

namespace tarvo::fuzz {
namespace {

// A NaN angle fails the first comparison, so it counts as out of range; exactly 90 or 180 degrees
// passes.
bool IsAngleInRange(const CDegreesMinutes& angle, double most_degrees) {
  return angle.Angle >= 0.0 && angle.Minutes() < 60.0 && angle.DecimalDegrees() <= most_degrees;
}

// Walks the members and checks each against its range.
class RangeCheck : public MemberVisitor {
 public:
  explicit RangeCheck(const std::string& line) : line_(line) {}

  void Text(const char*, const std::string&) override {}
  void Integer(const char*, long long) override {}
  void Real(const char*, double value) override {
    Check(std::isfinite(value), "a number member is infinite or not a number", line_);
  }
  void Time(const char*, const platform::TimeValue&) override {}
  void Position(const char*, const LATLONG& value) override {
    // Each half is judged alone: one without valid data is skipped, and the other is still
    // checked.
    if (value.Latitude.IsDataValid())
      Check(IsAngleInRange(value.Latitude, 90.0), "a latitude out of range", line_);
    if (value.Longitude.IsDataValid())
      Check(IsAngleInRange(value.Longitude, 180.0), "a longitude out of range", line_);
  }
  void Enumeration(const char*, int, const char*) override {}
  void Utc(const char*, tarvo::nmea::UtcTime) override {}
  void Absent(const char*) override {}
  void BeginArray(const char*) override {}
  void EndArray() override {}
  void BeginRecord(const char*) override {}
  void EndRecord() override {}

 private:
  const std::string& line_;
};

}  // namespace

void CheckMemberRanges(const RESPONSE& decoder, const std::string& line) {
  RangeCheck check(line);
  decoder.VisitMembers(check);
}

}  // namespace tarvo::fuzz
