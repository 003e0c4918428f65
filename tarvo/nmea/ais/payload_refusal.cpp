/*
 * Gives each reason for refusing a fragment or payload as a fixed English phrase, a string literal
 * the caller never frees.
 */
#include "tarvo/nmea/ais/payload_refusal.h"

namespace tarvo::nmea::ais {

const char* PayloadRefusalText(PayloadRefusal refusal) {
  switch (refusal) {
    case PayloadRefusal::kNone:
      return "";
    case PayloadRefusal::kBadCharacter:
      return "a character outside the six-bit armouring";
    case PayloadRefusal::kFillBitsOutOfRange:
      return "fill bits out of range";
    case PayloadRefusal::kFragmentOutOfRange:
      return "a fragment number out of range";
    case PayloadRefusal::kFragmentOutOfOrder:
      return "a fragment out of order or with one missing before it";
    case PayloadRefusal::kTooLong:
      return "a payload longer than any AIS message";
    case PayloadRefusal::kWrongLength:
      return "a payload of the wrong length for its message type";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; without it
  // the function would end with no result.
  return "";
}

}  // namespace tarvo::nmea::ais
