/*
 * Maps the compact long-range report onto its members and words it, using coarser scales than the
 * class B reports.
 */
#include "tarvo/nmea/ais/long_range_report.h"

#include "tarvo/nmea/ais/ais_texts.h"
#include "tarvo/nmea/ais/message_text.h"

namespace tarvo::nmea::ais {

const BitFieldTable<LongRangeReport>& LongRangeReport::Fields() {
  using R = LongRangeReport;
  // Positions count 600 steps to the degree, a tenth of a minute each: a raw longitude of 6738 is
  // 11.23 degrees. The speed range ends at 62, leaving the six-bit value 63 outside it.
  static const BitFieldTable<R> table{
      Flag("accuracy", 38, &R::Accuracy),
      Flag("raim", 39, &R::Raim),
      Unsigned("status", 40, 4, &R::Status),
      Degrees("lon", 44, 18, 600, 180, &R::Longitude),
      Degrees("lat", 62, 17, 600, 90, &R::Latitude),
      Scaled("speed", 79, 6, 1, {0, 62}, &R::Speed),
      Scaled("course", 85, 9, 1, {0, 359}, &R::Course),
      Flag("gnss", 94, &R::NotCurrentFix),
  };
  return table;
}

std::string LongRangeReport::PlainEnglish() const {
  std::string text = "Long-range report of vessel " + std::to_string(Mmsi);
  if (Status != 15) text += std::string(" ") + NavigationalStatusText(Status);
  // This report has no heading row, so the heading is passed as absent.
  return text + " at " + PositionText(Latitude, Longitude) +
         MotionText(Speed, Course, std::nullopt);
}

}  // namespace tarvo::nmea::ais
