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

  std::uint16_t NumberOfMessages = 0;      ///< how many ALM sentences the almanac takes
  std::uint16_t MessageNumber = 0;         ///< which of them this sentence is, from 1
  std::uint16_t SatelliteNumber = 0;       ///< GPS satellite PRN number, 1 to 32
  std::uint16_t WeekNumber = 0;            ///< GPS week number of the almanac
  std::uint16_t Health = 0;                ///< satellite health bits, as sent in hex
  std::uint16_t Eccentricity = 0;          ///< eccentricity, the almanac's raw scaled word
  std::uint16_t ReferenceTime = 0;         ///< almanac reference time (toa), raw scaled word
  std::uint16_t Inclination = 0;           ///< inclination angle offset (delta i), raw scaled word
  std::uint16_t RateOfRightAscension = 0;  ///< rate of right ascension (OMEGADOT), raw scaled word
  std::uint32_t RootOfSemiMajorAxis = 0;   ///< square root of the semi-major axis, raw scaled word
  std::uint32_t ArgumentOfPerigee = 0;     ///< argument of perigee (omega), raw scaled word
  /// Longitude of the ascending node (OMEGA0), raw scaled word.
  std::uint32_t AscendingNodeLongitude = 0;
  std::uint32_t MeanAnomaly = 0;  ///< mean anomaly (M0), raw scaled word
  std::uint16_t ClockF0 = 0;      ///< clock parameter af0, raw scaled word
  std::uint16_t ClockF1 = 0;      ///< clock parameter af1, raw scaled word
};
