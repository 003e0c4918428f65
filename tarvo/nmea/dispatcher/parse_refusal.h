#pragma once

/// Why CNMEA0183::Parse returned 0 for the last sentence.
enum class ParseRefusal {
  kNone,               ///< the sentence was taken in (or nothing was parsed yet)
  kNoStartCharacter,   ///< the text does not begin with "$" ("!" for VDM and VDO)
  kNoLineEnd,          ///< the text does not end with CR LF, as a line read by std::getline
  kUnknownType,        ///< no decoder has the sentence's mnemonic
  kBadChecksum,        ///< the checksum after the "*" does not match the sentence
  kMalformedChecksum,  ///< the "*" is not followed by two hexadecimal digits and the line end
  kMissingChecksum,    ///< no checksum, where the decoder requires one (RMA, RMB, RMC)
  kRefusedByDecoder,   ///< the decoder refused it for another reason
  /// a derived dispatcher's IsGood refused what the base framing takes; last, so that the
  /// reasons before it keep their numbers
  kRefusedByFraming,
  /// every field after the address is empty: nothing to decode (proprietary sentences, whose
  /// address carries the manufacturer's sentence type, are left to their decoder); last, so
  /// that the reasons before it keep their numbers
  kNoData,
};

/// A short text for the reason: "no \"$\" first", "Invalid Checksum", ...; empty for kNone.
const char* RefusalText(ParseRefusal refusal);
