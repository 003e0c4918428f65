/*
 * Lays out a search-and-rescue aircraft's report as a table of bit ranges bound to members, and
 * builds an English sentence from them, with the altitude only when known.
 */
#include "tarvo/nmea/ais/sar_aircraft_report.h"

#include "tarvo/nmea/ais/message_text.h"
#include "tarvo/platform/format.h"

namespace tarvo::nmea::ais {

const BitFieldTable<SarAircraftReport>& SarAircraftReport::Fields() {
  using R = SarAircraftReport;
  // Speed has a divisor of 1 here, so raw 1022 is 1022 knots. The last row covers bits 148 to 167,
  // so 168 bits are exactly enough.
  static const BitFieldTable<R> table{
      Unsigned("alt", 38, 12, {0, 4094}, &R::Altitude),
      Scaled("speed", 50, 10, 1, {0, 1022}, &R::Speed),
      Flag("accuracy", 60, &R::Accuracy),
      Degrees("lon", 61, 28, 600000, 180, &R::Longitude),
      Degrees("lat", 89, 27, 600000, 90, &R::Latitude),
      Scaled("course", 116, 12, 10, {0, 3599}, &R::Course),
      Unsigned("second", 128, 6, &R::Second),
      Unsigned("regional", 134, 8, &R::Regional),
      Flag("dte", 142, &R::Dte),
      Flag("assigned", 146, &R::Assigned),
      Flag("raim", 147, &R::Raim),
      Unsigned("radio", 148, 20, &R::Radio),
  };
  return table;
}

std::string SarAircraftReport::PlainEnglish() const {
  std::string text = "Search-and-rescue aircraft " + std::to_string(Mmsi) + " at " +
                     PositionText(Latitude, Longitude);
  if (Altitude) text += platform::Format(", altitude %d m", *Altitude);
  // The bit table has no heading, so an empty optional takes its place.
  return text + MotionText(Speed, Course, std::nullopt);
}

}  // namespace tarvo::nmea::ais
