/*
 * Carries a station's dated text between message bits, members, English and named fields. Two
 * lengths go with the text, in characters and in bytes: "é" is one character but two bytes.
 */
#include "tarvo/rtcm/text_message.h"

#include "tarvo/rtcm/utf8_text.h"

namespace tarvo::rtcm {

template <class Walker>
void TextMessage::Fields(Walker& bits) {
  NumberAndStation(bits);
  bits.Unsigned(ModifiedJulianDay, 16);
  bits.Unsigned(SecondsOfDay, 17);
  bits.Unsigned(Characters, 7);
  bits.CountedText(Text, 8);  // the count is of UTF-8 code units (bytes)
}

RTCM_WALKED_MESSAGE(TextMessage);

// Keeps Characters in step with Text, which assigning Text directly does not. The count must come
// before the move, which may empty the argument.
void TextMessage::SetText(std::string text) {
  Characters = static_cast<int>(CharacterCount(text));
  Text = std::move(text);
}

std::string TextMessage::PlainEnglish() const {
  return "Text from reference station " + std::to_string(StationId) + " (MJD " +
         std::to_string(ModifiedJulianDay) + ", " + std::to_string(SecondsOfDay) +
         " s of the day): \"" + ShownText(Text) + "\"";
}

void TextMessage::VisitFields(RtcmFieldVisitor& visitor) const {
  visitor.Integer("mjd", ModifiedJulianDay);
  visitor.Integer("sec", SecondsOfDay);
  visitor.Integer("len", Characters);
  visitor.Integer("units", static_cast<long long>(Text.size()));
  visitor.Text("msg", ReadableText(Text));
}

}  // namespace tarvo::rtcm
