#pragma once

#include <cstdint>

#include "tarvo/nmea/core/table_decoder.h"

/// ALM: the almanac of one GPS satellite; the orbit fields are hexadecimal.
///
///     $--ALM,x.x,x.x,xx,x.x,hh,hhhh,hh,hhhh,hhhh,hhhhhh,hhhhhh,hhhhhh,hhhhhh,hhh,hhh*hh
///     $GPALM,1,1,15,1159,00,441d,4e,16be,fd5e,a10c9f,4a2da4,686e81,58cbe1,0a4,001*77
class ALM : public TableDecoder<ALM> {
 public:
  ALM();

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<ALM>& Fields();

  std::uint16_t NumberOfMessages = 0;
  std::uint16_t MessageNumber = 0;
  std::uint16_t SatelliteNumber = 0;
  std::uint16_t WeekNumber = 0;
  std::uint16_t Health = 0;
  std::uint16_t Eccentricity = 0;
  std::uint16_t ReferenceTime = 0;
  std::uint16_t Inclination = 0;
  std::uint16_t RateOfRightAscension = 0;
  std::uint32_t RootOfSemiMajorAxis = 0;
  std::uint32_t ArgumentOfPerigee = 0;
  std::uint32_t AscendingNodeLongitude = 0;
  std::uint32_t MeanAnomaly = 0;
  std::uint16_t ClockF0 = 0;
  std::uint16_t ClockF1 = 0;
};
