/*
 * Decodes one satellite's almanac sentence through a static table that gives each field its
 * number, member and number base. The constructor names the sentence type and then empties the
 * members.
 */
#include "tarvo/nmea/sentences/alm.h"

using namespace tarvo::nmea;

ALM::ALM() : TableDecoder("ALM") {
  Empty();
}

const FieldTable<ALM>& ALM::Fields() {
  // Fields 1 to 4 are decimal and the rest hexadecimal, so week 1159 stays 1159 while eccentricity
  // 441d becomes 17437.
  static const FieldTable<ALM> table{
      IntegerField(&ALM::NumberOfMessages, 1, "NumberOfMessages"),
      IntegerField(&ALM::MessageNumber, 2, "MessageNumber"),
      IntegerField(&ALM::SatelliteNumber, 3, "SatelliteNumber"),
      IntegerField(&ALM::WeekNumber, 4, "WeekNumber"),
      HexField(&ALM::Health, 5, "Health"),
      HexField(&ALM::Eccentricity, 6, "Eccentricity"),
      HexField(&ALM::ReferenceTime, 7, "ReferenceTime"),
      HexField(&ALM::Inclination, 8, "Inclination"),
      HexField(&ALM::RateOfRightAscension, 9, "RateOfRightAscension"),
      HexField(&ALM::RootOfSemiMajorAxis, 10, "RootOfSemiMajorAxis"),
      HexField(&ALM::ArgumentOfPerigee, 11, "ArgumentOfPerigee"),
      HexField(&ALM::AscendingNodeLongitude, 12, "AscendingNodeLongitude"),
      HexField(&ALM::MeanAnomaly, 13, "MeanAnomaly"),
      HexField(&ALM::ClockF0, 14, "ClockF0"),
      HexField(&ALM::ClockF1, 15, "ClockF1"),
  };
  return table;
}
