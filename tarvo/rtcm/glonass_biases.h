#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tarvo/rtcm/walked_message.h"

namespace tarvo::rtcm {

/// Message 1230: the code-phase biases of a station's GLONASS FDMA signals, in metres, for the
/// signals its mask names (L1 C/A, L1 P, L2 C/A, L2 P, in that order); a signal outside the mask
/// has no bias. The indicator says whether the station aligned its code and phase itself.
class GlonassBiases : public WalkedMessage<GlonassBiases> {
 public:
  /// The signals a bias may be given for, in mask order; kSignalCount counts them.
  enum Signal { kL1Ca, kL1P, kL2Ca, kL2P, kSignalCount };

  std::string PlainEnglish() const override;

  /// The code-phase bias indicator: the station aligned its code and phase itself.
  bool Aligned = false;
  int SignalMask = 0;  ///< 4 bits, L1 C/A the most significant
  /// The bias of each signal, metres; empty for a signal outside the mask.
  std::array<std::optional<double>, kSignalCount> Biases;

  /// The message's fields in order, walked by a BitReader to decode or a BitWriter to encode.
  template <class Walker>
  void Fields(Walker& bits);

 protected:
  /// Shows the message's own members, in field order.
  void VisitFields(RtcmFieldVisitor& visitor) const override;
};

}  // namespace tarvo::rtcm
