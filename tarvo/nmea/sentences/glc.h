#pragma once

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/time_difference.h"

/// GLC: Loran-C position in time differences.
///
///     $--GLC,xxxx,x.x,a,x.x,a,x.x,a,x.x,a,x.x,a,x.x,a*hh
///     $GPGLC,9960,0.0,A,13000.1,A,27000.2,B,42000.3,C,0.0,S,0.0,*26
class GLC : public TableDecoder<GLC> {
 public:
  GLC();
  GLC(const GLC&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GLC& operator=(const GLC& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GLC>& Fields();

  int GroupRepetitionInterval = 0;  ///< group repetition interval, tens of microseconds
  TIME_DIFFERENCE Master;           ///< master station's time difference and status
  TIME_DIFFERENCE TimeDifference1;  ///< first time difference and its status
  TIME_DIFFERENCE TimeDifference2;  ///< second time difference and its status
  TIME_DIFFERENCE TimeDifference3;  ///< third time difference and its status
  TIME_DIFFERENCE TimeDifference4;  ///< fourth time difference and its status
  TIME_DIFFERENCE TimeDifference5;  ///< fifth time difference and its status
};
