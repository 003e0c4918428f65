#pragma once

namespace tarvo::nmea::ais {

/// Why a fragment or a payload gave no message.
enum class PayloadRefusal {
  kNone,
  kBadCharacter,        ///< a character outside the six-bit armouring
  kFillBitsOutOfRange,  ///< fill bits other than 0 to 5, or more than the payload holds
  kFragmentOutOfRange,  ///< a fragment count of 0 or over 9, or a number above the count
  kFragmentOutOfOrder,  ///< a fragment whose predecessors did not arrive just before it
  kTooLong,             ///< more payload than any AIS message carries
  kWrongLength,         ///< a payload too short or too long for its message type
};

/// "a character outside the six-bit armouring", ...; "" for kNone.
const char* PayloadRefusalText(PayloadRefusal refusal);

}  // namespace tarvo::nmea::ais
