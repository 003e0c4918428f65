/*
 * Maps the RMB sentence to members, among them both waypoints and the way back to the track.
 */
#include "tarvo/nmea/sentences/rmb.h"

using namespace tarvo::nmea;

RMB::RMB() : TableDecoder("RMB", ChecksumGuard::kStrict) {
  Empty();
}

const FieldTable<RMB>& RMB::Fields() {
  // The origin is field 4 and the destination field 5, the reverse of the members' order in the
  // class: 003,004 is a leg from 003 to 004. The position fills fields 6 to 9.
  static const FieldTable<RMB> table{
      LetterField(&RMB::Status, 1, "Status"),
      DoubleField(&RMB::TrackError, 2, "TrackError"),
      LetterField(&RMB::SteerDirection, 3, "SteerDirection"),
      TextField(&RMB::OriginID, 4, "OriginID"),
      TextField(&RMB::DestinationID, 5, "DestinationID"),
      PositionField(&RMB::DestinationPosition, 6, "DestinationPosition").KeptByEmpty(),
      DoubleField(&RMB::DestinationRange, 10, "DestinationRange"),
      DoubleField(&RMB::DestinationBearing, 11, "DestinationBearing"),
      DoubleField(&RMB::ClosingSpeed, 12, "ClosingSpeed"),
      LetterField(&RMB::ArrivalStatus, 13, "ArrivalStatus"),
  };
  return table;
}
