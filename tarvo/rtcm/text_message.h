#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tarvo/rtcm/walked_message.h"

namespace tarvo::rtcm {

/// Message 1029: a text from the reference station, in UTF-8, with the time it was written as a
/// Modified Julian Day and seconds of that day (UTC). Text holds the bytes as sent, valid UTF-8
/// or not, so the counts and a re-encoding stay exact; ReadableText (utf8_text.h) shows it with
/// U+FFFD for each byte that is not.
class TextMessage : public WalkedMessage<TextMessage> {
 public:
  std::string PlainEnglish() const override;

  /// Sets Text and the count of characters sent with it.
  void SetText(std::string text);

  int ModifiedJulianDay = 0;  ///< the UTC day the text was written, as a Modified Julian Day
  int SecondsOfDay = 0;       ///< seconds of that day, UTC
  int Characters = 0;         ///< as the station counted them
  std::string Text;           ///< the text's bytes as sent

  /// The message's fields in order, walked by a BitReader to decode or a BitWriter to encode.
  template <class Walker>
  void Fields(Walker& bits);

 protected:
  /// Shows the message's own members, in field order.
  void VisitFields(RtcmFieldVisitor& visitor) const override;
};

}  // namespace tarvo::rtcm
