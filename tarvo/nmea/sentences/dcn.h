#pragma once

#include "tarvo/nmea/core/table_decoder.h"
#include "tarvo/nmea/sentences/decca_line.h"

/// DCN: Decca position.
///
///     $--DCN,xx,cc,x.x,A,cc,x.x,A,cc,x.x,A,a,a,a,x.x,N,x*hh
///     $GPDCN,6,B,1234.5,A,G,2345.6,A,P,3456.7,V,A,A,V,0.25,N,1*41
///
/// Fix basis: 1 normal pattern, 2 lane identification pattern, 3 lane identification
/// transmissions; any other value is kept as 0 and written as an empty field.
class DCN : public TableDecoder<DCN> {
 public:
  DCN();
  DCN(const DCN&) = default;
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const DCN& operator=(const DCN& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<DCN>& Fields();

  int ChainId = 0;
  DECCA_LINE RedLine;
  DECCA_LINE GreenLine;
  DECCA_LINE PurpleLine;
  _NMEA0183_BOOLEAN RedLineUse = NMEA_UNKNOWN;
  _NMEA0183_BOOLEAN GreenLineUse = NMEA_UNKNOWN;
  _NMEA0183_BOOLEAN PurpleLineUse = NMEA_UNKNOWN;
  double PositionUncertainty = 0.0;
  int FixBasis = 0;
};
