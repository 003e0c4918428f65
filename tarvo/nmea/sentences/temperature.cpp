/*
 * Decodes a value and its unit for sentence types that differ by mnemonic, and words the reading
 * for a medium the caller names.
 */
#include "tarvo/nmea/sentences/temperature.h"

#include "tarvo/nmea/core/value_words.h"
#include "tarvo/platform/format.h"

namespace tarvo::nmea {

TemperatureDecoder::TemperatureDecoder(const char* mnemonic) : TableDecoder(mnemonic) {
  Empty();
}

const FieldTable<TemperatureDecoder>& TemperatureDecoder::Fields() {
  using Self = TemperatureDecoder;
  static const FieldTable<Self> table{
      DoubleField(&Self::Temperature, 1, "Temperature"),
      TextField(&Self::TemperatureUnit, 2, "TemperatureUnit"),
  };
  return table;
}

// Asks whether field 1 was given instead of comparing the value with 0, so a sent 0 is still
// reported as 0.0.
std::string TemperatureDecoder::Describe(const char* medium) const {
  if (!IsFieldGiven(*this, 1))
    return platform::Format("The %s temperature is %s.", medium, kNotAvailable);
  return platform::Format("The %s temperature is %3.1lf ", medium, Temperature) + TemperatureUnit +
         ".";
}

}  // namespace tarvo::nmea
