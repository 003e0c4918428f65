/*
 * Maps each refusal reason to a short fixed text for people to read, with an empty text for no
 * refusal.
 */
#include "tarvo/nmea/dispatcher/parse_refusal.h"

#include "tarvo/nmea/core/response.h"

const char* RefusalText(ParseRefusal refusal) {
  // With no default case, compilers can warn when a new enumerator lacks its text.
  switch (refusal) {
    case ParseRefusal::kNone:
      return "";
    case ParseRefusal::kNoStartCharacter:
      return "no \"$\" first";
    case ParseRefusal::kNoLineEnd:
      return "no CR LF last";
    case ParseRefusal::kUnknownType:
      return "no decoder for this sentence type";
    case ParseRefusal::kBadChecksum:  // the decoders' own words for their checksum refusals
      return tarvo::nmea::kInvalidChecksumMessage;
    case ParseRefusal::kMalformedChecksum:
      return "checksum not two hexadecimal digits before CR LF";
    case ParseRefusal::kMissingChecksum:
      return tarvo::nmea::kMissingChecksumMessage;
    case ParseRefusal::kRefusedByDecoder:
      return "refused by its decoder";
    case ParseRefusal::kRefusedByFraming:
      return "refused by the dispatcher's framing test";
    case ParseRefusal::kNoData:
      return "no data in any field";
  }
  // Reached only by a value outside the enumerators, such as one cast from a number; callers still
  // get a valid string, never null.
  return "";
}
