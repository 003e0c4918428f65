#pragma once

#include <optional>

#include "tarvo/nmea/ais/bit_field.h"

namespace tarvo::nmea::ais {

/// What the class B position reports (types 18 and 19) both say of the vessel's motion, in
/// the same bits.
struct ClassBMotion {
  std::optional<double> Speed;      ///< knots over ground; 102.2 means 102.2 or more
  bool Accuracy = false;            ///< 1: position accuracy better than 10 m (DGNSS); 0: worse
  std::optional<double> Longitude;  ///< degrees, east positive
  std::optional<double> Latitude;   ///< degrees, north positive
  std::optional<double> Course;     ///< course over ground, degrees, 0 to 359.9
  std::optional<int> Heading;       ///< true heading, degrees, 0 to 359
  int Second = 60;                  ///< the UTC second of the report; 60 and up: none
};

/// Their rows, bits 46 to 138, followed by the `rest` of a report's own.
template <class Report>
BitFieldTable<Report> ClassBMotionFields(BitFieldTable<Report> rest) {
  BitFieldTable<Report> table{
      Scaled<Report>("speed", 46, 10, 10, {0, 1022}, &Report::Speed),
      Flag<Report>("accuracy", 56, &Report::Accuracy),
      Degrees<Report>("lon", 57, 28, 600000, 180, &Report::Longitude),
      Degrees<Report>("lat", 85, 27, 600000, 90, &Report::Latitude),
      Scaled<Report>("course", 112, 12, 10, {0, 3599}, &Report::Course),
      Unsigned<Report>("heading", 124, 9, {0, 359}, &Report::Heading),
      Unsigned<Report, int>("second", 133, 6, &Report::Second),
  };
  table.insert(table.end(), rest.begin(), rest.end());
  return table;
}

}  // namespace tarvo::nmea::ais
