#include "tarvo/nmea/sentences/satellite_info.h"

using namespace tarvo::nmea;

const FieldTable<SATELLITE_INFO>& SATELLITE_INFO::Fields() {
  static const FieldTable<SATELLITE_INFO> table{
      IntegerField(&SATELLITE_INFO::Number, 0, "Number"),
      IntegerField(&SATELLITE_INFO::Elevation, 1, "Elevation"),
      IntegerField(&SATELLITE_INFO::Azimuth, 2, "Azimuth"),
      MemberField(&SATELLITE_INFO::SignalToNoise, 3, "SignalToNoise", OptionalIntegerCodec{-1}),
  };
  return table;
}

bool SATELLITE_INFO::IsEmpty() const {
  // A field read with text is something to write back, even where it read as 0 ("E").
  for (int field = 0; field < kFieldCount; ++field)
    if (IsFieldPresent(field)) return false;
  return Number == 0 && Elevation == 0 && Azimuth == 0 && SignalToNoise == -1;
}
