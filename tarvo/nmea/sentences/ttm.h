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
  TTM(const TTM&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const TTM& operator=(const TTM& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<TTM>& Fields();

  int TargetNumber = 0;
  double TargetDistance = 0.0;
  double TargetBearing = 0.0;
  std::string BearingUnits;
  double TargetSpeed = 0.0;
  double TargetCourse = 0.0;
  std::string CourseUnits;
  double ApproachDistance = 0.0;
  double ApproachTime = 0.0;
  std::string DistanceUnits;
  std::string TargetName;
  int TargetStatus = 0;
  std::string ReferenceTarget;
};
