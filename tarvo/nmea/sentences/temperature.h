#pragma once

#include <string>

#include "tarvo/nmea/core/table_decoder.h"

namespace tarvo::nmea {

/// The layout that MTA (air) and MTW (water) share: a temperature and its unit letter as sent.
///
///     $--MTW,x.x,C*hh
class TemperatureDecoder : public TableDecoder<TemperatureDecoder> {
 public:
  static const FieldTable<TemperatureDecoder>& Fields();

  double Temperature = 0.0;
  std::string TemperatureUnit;

 protected:
  explicit TemperatureDecoder(const char* mnemonic);
  TemperatureDecoder(const TemperatureDecoder&) = default;

  /// "The <medium> temperature is 21.5 C."
  std::string Describe(const char* medium) const;
};

}  // namespace tarvo::nmea
