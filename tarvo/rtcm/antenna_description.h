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

  bool HasAntennaSerial() const { return MessageNumber != 1007; }
  bool HasReceiver() const { return MessageNumber == 1033; }

  std::string Descriptor;  ///< the antenna's name, as in the IGS tables
  int SetupId = 0;         ///< 0: use the standard calibration of the descriptor
  std::string SerialNumber;
  std::string ReceiverType;
  std::string Firmware;
  std::string ReceiverSerial;

  template <class Walker>
  void Fields(Walker& bits);

 protected:
  void VisitFields(RtcmFieldVisitor& visitor) const override;
};

}  // namespace tarvo::rtcm
