#pragma once

#include <optional>
#include <string>

#include "tarvo/nmea/core/table_decoder.h"

/// MSS: signal status of a beacon (MSK) receiver.
///
///     $--MSS,x.x,x.x,x.x,x.x,x*hh
///     $GPMSS,55,27,318.0,100,1*57
///
/// Signal strength in dB re 1 uV/m, signal-to-noise ratio in dB, beacon frequency in kHz, bit
/// rate in bits per second; the receiver channel came with NMEA 2.3 and is often left out.
class MSS : public TableDecoder<MSS> {
 public:
  MSS();
  MSS(const MSS&) = default;  ///< copies every member, the container and the names included
  /// Copies the decoded members and their presence, not the names or the dispatcher.
  const MSS& operator=(const MSS& other) { return AssignMembers(other); }

  std::string PlainEnglish() const override;
  /// The field table Parse, Write, Empty, assignment and the member walk are made from.
  static const tarvo::nmea::FieldTable<MSS>& Fields();

  std::optional<double> SignalStrength;            ///< signal strength, dB referred to 1 uV/m
  std::optional<double> SignalToNoiseRatio;        ///< signal-to-noise ratio, dB
  std::optional<double> BeaconFrequencyKilohertz;  ///< beacon frequency, kHz
  std::optional<int> BitRate;                      ///< beacon bit rate, bits per second
  std::optional<int> Channel;                      ///< channel number
};
