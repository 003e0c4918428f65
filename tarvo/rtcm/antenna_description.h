#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tarvo/rtcm/walked_message.h"

namespace tarvo::rtcm {

/// Messages 1007, 1008 and 1033: the reference station's antenna (descriptor, setup id and,
/// from 1008 on, serial number) and, in 1033, its receiver (type, firmware, serial number).
/// The texts are the bytes as sent.
class AntennaDescription : public WalkedMessage<AntennaDescription> {
 public:
  std::string PlainEnglish() const override;

  /// Whether the message carries the antenna's serial number: 1008 and 1033 do.
  bool HasAntennaSerial() const { return MessageNumber != 1007; }
  /// Whether the message carries the receiver's descriptions: 1033 does.
  bool HasReceiver() const { return MessageNumber == 1033; }

  std::string Descriptor;      ///< the antenna's name, as in the IGS tables
  int SetupId = 0;             ///< 0: use the standard calibration of the descriptor
  std::string SerialNumber;    ///< the antenna's serial number (1008 and 1033)
  std::string ReceiverType;    ///< the receiver's type descriptor (1033)
  std::string Firmware;        ///< the receiver's firmware version (1033)
  std::string ReceiverSerial;  ///< the receiver's serial number (1033)

  /// The message's fields in order, walked by a BitReader to decode or a BitWriter to encode.
  template <class Walker>
  void Fields(Walker& bits);

 protected:
  /// Shows the message's own members, in field order.
  void VisitFields(RtcmFieldVisitor& visitor) const override;
};

}  // namespace tarvo::rtcm
