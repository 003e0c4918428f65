/*
 * Reads, writes and describes a station message whose length depends on its number. Fields is the
 * one list of the wire order, run by reader and writer alike, so a change to it alters both
 * directions. PlainEnglish and VisitFields follow the same order and the same two conditions.
 */
#include "tarvo/rtcm/antenna_description.h"

#include "tarvo/rtcm/utf8_text.h"

namespace tarvo::rtcm {

template <class Walker>
void AntennaDescription::Fields(Walker& bits) {
  NumberAndStation(bits);
  bits.CountedText(Descriptor, 8);
  bits.Unsigned(SetupId, 8);
  if (HasAntennaSerial()) bits.CountedText(SerialNumber, 8);
  // 1007 ends after the setup id and 1008 after the serial number; 1033 goes on with three more
  // counted texts.
  if (!HasReceiver()) return;
  bits.CountedText(ReceiverType, 8);
  bits.CountedText(Firmware, 8);
  bits.CountedText(ReceiverSerial, 8);
}

RTCM_WALKED_MESSAGE(AntennaDescription);

std::string AntennaDescription::PlainEnglish() const {
  const auto quoted = [](const std::string& text) {
    // An empty text is shown as none given, without quotes.
    return text.empty() ? std::string("none given") : "\"" + ShownText(text) + "\"";
  };
  std::string english = "Reference station " + std::to_string(StationId) + " antenna " +
                        quoted(Descriptor) + ", setup " + std::to_string(SetupId);
  if (HasAntennaSerial()) english += ", serial number " + quoted(SerialNumber);
  if (HasReceiver()) {
    english += "; receiver " + quoted(ReceiverType) + ", firmware " + quoted(Firmware) +
               ", serial number " + quoted(ReceiverSerial);
  }
  return english + ".";
}

void AntennaDescription::VisitFields(RtcmFieldVisitor& visitor) const {
  visitor.Text("desc", ReadableText(Descriptor));
  visitor.Integer("setup_id", SetupId);
  if (HasAntennaSerial()) visitor.Text("serial", ReadableText(SerialNumber));
  if (!HasReceiver()) return;
  visitor.Text("receiver", ReadableText(ReceiverType));
  visitor.Text("firmware", ReadableText(Firmware));
  visitor.Text("receiver_serial", ReadableText(ReceiverSerial));
}

}  // namespace tarvo::rtcm
