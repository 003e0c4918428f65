#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

namespace tarvo::nmea {

/// The members and fields WDC and WDR share: the distance to a named waypoint.
///
///     $--WDC,x.x,N,c--c*hh
template <class Decoder>
class WaypointDistance : public TableDecoder<Decoder> {
 public:
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const FieldTable<Decoder>& Fields() {
    static const FieldTable<Decoder> table{
        DoubleField<Decoder>(&Decoder::Distance, 1, "Distance"),
        FixedText("N"),
        TextField<Decoder>(&Decoder::WaypointName, 3, "WaypointName"),
    };
    return table;
  }

  double Distance = 0.0;     ///< distance to the waypoint, nautical miles
  std::string WaypointName;  ///< waypoint identifier

 protected:
  using TableDecoder<Decoder>::TableDecoder;
};

}  // namespace tarvo::nmea
