#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tarvo/rtcm/walked_message.h"

namespace tarvo::rtcm {

/// The header every Multiple Signal Message (MSM) 1071 to 1137 starts with: the constellation
/// and MSM kind follow from the number (107x GPS, 108x GLONASS, 109x Galileo, 110x SBAS, 111x
/// QZSS, 112x BeiDou, 113x NavIC; the last digit 1 to 7 the kind), then the epoch, the flags,
/// which satellites and signals the message holds and which satellite has which signal (the
/// cell mask). The observations after the header are not decoded, but a payload too short to
/// hold them is refused (kObservationsTooShort); Encode writes them as zero bits.
class MsmHeader : public WalkedMessage<MsmHeader> {
 public:
  /// The constellation of an MSM, by its number's tens.
  enum class Constellation { kGps, kGlonass, kGalileo, kSbas, kQzss, kBeiDou, kNavic };

  /// Whether the message number is an MSM's.
  static bool IsMsm(int message_number);

  RtcmRefusal Read(std::span<const std::uint8_t> payload) override;
  std::vector<std::uint8_t> Encode() const override;
  std::string PlainEnglish() const override;

  /// The constellation, from the message number.
  Constellation System() const { return static_cast<Constellation>((MessageNumber - 1070) / 10); }
  /// The MSM kind, 1 to 7: the number's last digit.
  int Kind() const { return MessageNumber % 10; }
  /// The number of satellites in the satellite mask.
  int Satellites() const;
  /// The number of signals in the signal mask.
  int Signals() const;
  /// The number of bits of the cell mask: satellites times signals.
  int Cells() const { return Satellites() * Signals(); }
  /// The bits of the whole message its masks call for: the header with its cell mask, then the
  /// data of each satellite and of each observed cell, as many bits each as the MSM kind gives.
  std::size_t PayloadBits() const;

  /// Milliseconds of the week (GPS, Galileo, QZSS, SBAS, NavIC) or of the BeiDou week; for
  /// GLONASS the day of the week in the top 3 bits and the milliseconds of the day below.
  std::uint32_t EpochTime = 0;
  bool MultipleMessage = false;  ///< more messages of the same epoch follow
  /// IODS: a counter the station changes with its configuration.
  int IssueOfDataStation = 0;
  int ClockSteering = 0;  ///< 0 none, 1 steered, 2 unknown
  int ExternalClock = 0;  ///< 0 internal, 1 external and locked, 2 external not locked, 3 unknown
  bool DivergenceFreeSmoothing = false;  ///< divergence-free smoothing in use
  int SmoothingInterval = 0;             ///< the code of the interval, 0 for none
  std::uint64_t SatelliteMask = 0;       ///< satellite 1 the most significant bit
  std::uint32_t SignalMask = 0;          ///< signal 1 the most significant bit
  std::uint64_t CellMask = 0;            ///< Cells() bits, right-aligned

  /// The message's fields in order, walked by a BitReader to decode or a BitWriter to encode.
  template <class Walker>
  void Fields(Walker& bits);

 protected:
  /// Shows the message's own members, in field order.
  void VisitFields(RtcmFieldVisitor& visitor) const override;
};

}  // namespace tarvo::rtcm
