/*
 * Holds the bit layout shared by message types 4 and 11 and words either as one line.
 */
#include "tarvo/nmea/ais/base_station_report.h"

#include "tarvo/nmea/ais/message_text.h"
#include "tarvo/platform/format.h"

namespace tarvo::nmea::ais {

const BitFieldTable<BaseStationReport>& BaseStationReport::Fields() {
  using R = BaseStationReport;
  // The ranges leave impossible parts empty: a month of 0 or 13, or an hour of 24, is stored as
  // absent. Bits 138 to 147 have no row and are skipped.
  static const BitFieldTable<R> table{
      Unsigned("year", 38, 14, {1, 9999}, &R::Year),
      Unsigned("month", 52, 4, {1, 12}, &R::Month),
      Unsigned("day", 56, 5, {1, 31}, &R::Day),
      Unsigned("hour", 61, 5, {0, 23}, &R::Hour),
      Unsigned("minute", 66, 6, {0, 59}, &R::Minute),
      Unsigned("second", 72, 6, {0, 59}, &R::Second),
      Flag("accuracy", 78, &R::Accuracy),
      Degrees("lon", 79, 28, 600000, 180, &R::Longitude),
      Degrees("lat", 107, 27, 600000, 90, &R::Latitude),
      Unsigned("epfd", 134, 4, &R::PositionFixType),
      Flag("raim", 148, &R::Raim),
      Unsigned("radio", 149, 19, &R::Radio),
  };
  return table;
}

std::string BaseStationReport::PlainEnglish() const {
  std::string text = (Type == 11 ? "UTC reply from station " : "Base station ") +
                     std::to_string(Mmsi) + " at " + PositionText(Latitude, Longitude);
  // All six parts must be present before they are dereferenced. The test is for presence, not
  // value, so an hour of 0 still prints.
  if (Year && Month && Day && Hour && Minute && Second)
    text += platform::Format(", %04d-%02d-%02d %02d:%02d:%02d UTC", *Year, *Month, *Day, *Hour,
                             *Minute, *Second);
  return text;
}

}  // namespace tarvo::nmea::ais
