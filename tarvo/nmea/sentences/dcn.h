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
  DCN(const DCN&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const DCN& operator=(const DCN& other) { return AssignMembers(other); }

  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<DCN>& Fields();

  int ChainId = 0;                                 ///< Decca chain identifier
  DECCA_LINE RedLine;                              ///< red line of position
  DECCA_LINE GreenLine;                            ///< green line of position
  DECCA_LINE PurpleLine;                           ///< purple line of position
  _NMEA0183_BOOLEAN RedLineUse = NMEA_UNKNOWN;     ///< True when the red line is used in the fix
  _NMEA0183_BOOLEAN GreenLineUse = NMEA_UNKNOWN;   ///< True when the green line is used in the fix
  _NMEA0183_BOOLEAN PurpleLineUse = NMEA_UNKNOWN;  ///< True when the purple line is used in the fix
  double PositionUncertainty = 0.0;                ///< position uncertainty, nautical miles
  /// Basis of the fix: 1 normal pattern, 2 lane identification pattern, 3 lane identification
  /// transmissions.
  int FixBasis = 0;
};
