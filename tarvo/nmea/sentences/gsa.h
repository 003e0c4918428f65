#pragma once

#include <array>
#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// GSA: the satellites used in the fix, and the dilution of precision.
///
///     $--GSA,a,x,xx,xx,xx,xx,xx,xx,xx,xx,xx,xx,xx,xx,x.x,x.x,x.x*hh
///     $GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39
///
/// OperatingMode: 1 manual ("M"), 2 automatic ("A"); FixMode: 1 no fix, 2 2-D, 3 3-D; 0 in
/// either means the field held something else. A satellite slot of 0 is an empty field.
/// Receivers of NMEA 4.10 and later add the GNSS system id of the satellites listed, as one
/// GSA per system:
///
///     $GNGSA,A,3,65,66,67,73,74,75,81,82,84,85,,,0.98,0.54,0.82,2*0D
class GSA : public TableDecoder<GSA> {
 public:
  GSA();
  GSA(const GSA&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const GSA& operator=(const GSA& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<GSA>& Fields();

  /// Selection mode: M (manual, forced 2D or 3D) or A (automatic), as its letter's code.
  int OperatingMode = 0;
  int FixMode = 0;  ///< 1 no fix, 2 2D fix, 3 3D fix
  /// PRN numbers of the satellites used in the fix, 0 for an empty slot.
  std::array<int, 12> SatelliteNumbers{};
  double PositionDilution = 0.0;    ///< position (3D) dilution of precision
  double HorizontalDilution = 0.0;  ///< horizontal dilution of precision
  double VerticalDilution = 0.0;    ///< vertical dilution of precision
  /// NMEA 4.10: 1 GPS, 2 GLONASS, 3 Galileo, 4 BeiDou, 5 QZSS, 6 NavIC.
  std::optional<int> SystemId;
};
