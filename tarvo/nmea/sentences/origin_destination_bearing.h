#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

namespace tarvo::nmea {

/// The members and fields BOD and BWW share: the bearing from an origin waypoint to a
/// destination waypoint, true and magnetic.
///
///     $--BOD,x.x,T,x.x,M,c--c,c--c*hh
template <class Decoder>
class OriginDestinationBearing : public TableDecoder<Decoder> {
 public:
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const FieldTable<Decoder>& Fields() {
    static const FieldTable<Decoder> table{
        DoubleField<Decoder>(&Decoder::TrueBearing, 1, "TrueBearing"),
        FixedText("T"),
        DoubleField<Decoder>(&Decoder::MagneticBearing, 3, "MagneticBearing"),
        FixedText("M"),
        TextField<Decoder>(&Decoder::DestinationID, 5, "DestinationID"),
        TextField<Decoder>(&Decoder::OriginID, 6, "OriginID"),
    };
    return table;
  }

  double TrueBearing = 0.0;      ///< bearing, degrees true
  double MagneticBearing = 0.0;  ///< bearing, degrees magnetic
  std::string DestinationID;     ///< destination waypoint identifier
  std::string OriginID;          ///< origin waypoint identifier

 protected:
  using TableDecoder<Decoder>::TableDecoder;
};

}  // namespace tarvo::nmea
