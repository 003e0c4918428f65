#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// TTM: tracked target message.
///
///     $--TTM,xx,x.x,x.x,a,x.x,x.x,a,x.x,x.x,a,c--c,a,a*hh
///     $RATTM,11,3.3,304.1,T,12.0,138.0,T,0.5,12.0,N,BUOY,T,*60
///
/// Target status: "L" 1 lost, "Q" 2 query, "T" 3 tracking. Only a sentence changes the
/// reference target: Empty and assignment leave it as it is.
class TTM : public TableDecoder<TTM> {
 public:
  TTM();
  TTM(const TTM&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const TTM& operator=(const TTM& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TTM>& Fields();

  int TargetNumber = 0;           ///< target number, 00 to 99
  double TargetDistance = 0.0;    ///< distance of the target from own ship, in DistanceUnits
  double TargetBearing = 0.0;     ///< bearing of the target from own ship, degrees
  std::string BearingUnits;       ///< T (true) or R (relative) for TargetBearing
  double TargetSpeed = 0.0;       ///< target speed, in DistanceUnits per hour
  double TargetCourse = 0.0;      ///< target course, degrees
  std::string CourseUnits;        ///< T (true) or R (relative) for TargetCourse
  double ApproachDistance = 0.0;  ///< distance of the closest point of approach, in DistanceUnits
  /// Time to the closest point of approach, minutes; negative once passed.
  double ApproachTime = 0.0;
  std::string DistanceUnits;  ///< K kilometres, N nautical miles, S statute miles
  std::string TargetName;     ///< target name
  int TargetStatus = 0;       ///< 1 lost (L), 2 being acquired (Q), 3 tracked (T)
  /// R when this is the reference target, for ground-referenced speed.
  std::string ReferenceTarget;
};
