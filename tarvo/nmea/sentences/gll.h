#pragma once

#include <string>

#include "tarvo/nmea/core/lat_long.h"
#include "tarvo/nmea/core/table_decoder.h"

// GLL: geographic position, latitude and longitude, with the time of the fix.
//
//   $--GLL,llll.ll,a,yyyyy.yy,a,hhmmss.ss,A*hh
//   $GPGLL,4916.45,N,12311.12,W,225444,A*31
class GLL : public TableDecoder<GLL> {
 public:
  GLL();
  GLL(const GLL&) = default;
  const GLL& operator=(const GLL& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  static const tarvo::nmea::FieldTable<GLL>& Fields();

  std::string UtcText;
  platform::TimeValue FixTime;
  _NMEA0183_BOOLEAN Status = NMEA_UNKNOWN;
  LATLONG Position;
};
