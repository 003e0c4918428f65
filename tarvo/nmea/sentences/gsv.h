#pragma once

#include <array>

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/satellite_info.h"

// GSV: satellites in view, four to a sentence, over as many sentences as needed.
//
//   $--GSV,x,x,x,x,x,x,x,...*hh
//   $GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75
//
// Message m (1 to 4) fills Satellites[4(m-1)] to Satellites[4(m-1)+3], so after one cycle
// of messages the records hold every satellite in view; message 1 starts a new cycle and
// empties them first. Write writes the message held: its number, count and its groups.
class GSV : public TableDecoder<GSV> {
 public:
  static constexpr int kGroupsPerMessage = 4;

  GSV();
  GSV(const GSV&) = default;
  const GSV& operator=(const GSV& other) { return AssignMembers(other); }

  static const tarvo::nmea::FieldTable<GSV>& Fields();

  int NumberOfMessages = 0;
  int MessageNumber = 0;
  int SatellitesInView = 0;
  std::array<SATELLITE_INFO, 13> Satellites;
};
