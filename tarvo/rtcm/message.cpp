/*
 * Words the refusals and drives a visit: the members common to messages first, then the derived
 * type's own through VisitFields.
 */
#include "tarvo/rtcm/message.h"

namespace tarvo::rtcm {

const char* RtcmRefusalText(RtcmRefusal refusal) {
  switch (refusal) {
    case RtcmRefusal::kNone:
      return "";
    case RtcmRefusal::kTooShort:
      return "the payload ends before the message's fields do";
    case RtcmRefusal::kCellMaskTooLarge:
      return "the satellite and signal masks make a cell mask the frame cannot hold";
    case RtcmRefusal::kObservationsTooShort:
      return "the payload ends before the observations its masks call for";
  }
  return "";
}

void RtcmMessage::Visit(RtcmFieldVisitor& visitor) const {
  visitor.Integer("type", MessageNumber);
  visitor.Integer("length", static_cast<long long>(Length));
  // Asked of the derived type, so a message without a station omits the member instead of showing
  // a 0.
  if (HasStationId()) visitor.Integer("station_id", StationId);
  VisitFields(visitor);
}

}  // namespace tarvo::rtcm
