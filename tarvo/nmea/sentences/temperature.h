#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

namespace tarvo::nmea {

/// The layout that MTA (air) and MTW (water) share: a temperature and its unit letter as sent.
///
///     $--MTW,x.x,C*hh
class TemperatureDecoder : public TableDecoder<TemperatureDecoder> {
 public:
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const FieldTable<TemperatureDecoder>& Fields();

  double Temperature = 0.0;     ///< temperature, in TemperatureUnit
  std::string TemperatureUnit;  ///< C for degrees Celsius

 protected:
  /// A decoder of the sentence type `mnemonic`.
  explicit TemperatureDecoder(const char* mnemonic);
  /// Copies every member, the container and the names included.
  TemperatureDecoder(const TemperatureDecoder&) = default;

  /// "The <medium> temperature is 21.5 C."
  std::string Describe(const char* medium) const;
};

}  // namespace tarvo::nmea
