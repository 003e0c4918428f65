/*
 * Keeps a message whole and tells what its number alone reveals. Read stores the payload and takes
 * the number; a table of number ranges then decides whether a station id follows, and gives
 * PlainEnglish a name for the message.
 */
#include "tarvo/rtcm/other_message.h"

#include <array>

#include "tarvo/rtcm/bit_reader.h"
#include "tarvo/rtcm/msm_header.h"

namespace tarvo::rtcm {
namespace {

// Both ends belong to the range; a single number has first equal to last.
struct MessageRange {
  int first;
  int last;
  const char* name;
  bool station_after_number;
};

// What the common message numbers carry; the observation, station and text messages have
// the reference station id right after the number, the ephemerides, corrections for a network
// or a state-space model, and proprietary messages do not.
constexpr std::array<MessageRange, 17> kRanges{{
    {1001, 1004, "GPS RTK observations", true},
    {1005, 1008, "reference station description", true},
    {1009, 1012, "GLONASS RTK observations", true},
    {1013, 1013, "system parameters", true},
    {1014, 1017, "network RTK corrections", false},
    {1019, 1019, "GPS ephemeris", false},
    {1020, 1020, "GLONASS ephemeris", false},
    {1021, 1027, "coordinate transformation", false},
    {1029, 1029, "text", true},
    {1032, 1032, "physical reference station position", true},
    {1033, 1033, "receiver and antenna description", true},
    {1042, 1046, "BeiDou, QZSS or Galileo ephemeris", false},
    {1057, 1068, "state-space corrections", false},
    {1071, 1137, "multiple signal observations", true},
    {1230, 1230, "GLONASS code-phase biases", true},
    {1240, 1263, "state-space corrections", false},
    {4001, 4095, "proprietary", false},
}};

// The ranges do not overlap, so the first match is the only one. Numbers in the gaps, such as
// 1018, give null, which callers must check.
const MessageRange* RangeOf(int number) {
  for (const MessageRange& range : kRanges)
    if (number >= range.first && number <= range.last) return &range;
  return nullptr;
}

}  // namespace

RtcmRefusal OtherMessage::Read(std::span<const std::uint8_t> payload) {
  // Stored before the bits are read, so a payload refused as too short is still kept.
  Payload.assign(payload.begin(), payload.end());
  Length = payload.size();
  BitReader bits(payload);
  bits.Unsigned(MessageNumber, 12);
  StationId = 0;
  // HasStationId goes by MessageNumber, so the number must be read first. Two bytes are enough for
  // 1019, which has no station, while 1005 needs 24 bits.
  if (HasStationId()) bits.Unsigned(StationId, 12);
  return bits.Overrun() ? RtcmRefusal::kTooShort : RtcmRefusal::kNone;
}

bool OtherMessage::HasStationId() const {
  const MessageRange* range = RangeOf(MessageNumber);
  // The table's 1071 to 1137 row also spans numbers that are no MSM, such as 1078 to 1080; these
  // get no station.
  if (range && range->first == 1071) return MsmHeader::IsMsm(MessageNumber);
  return range && range->station_after_number;
}

std::string OtherMessage::PlainEnglish() const {
  const MessageRange* range = RangeOf(MessageNumber);
  std::string english = "Message " + std::to_string(MessageNumber);
  if (range) english += std::string(" (") + range->name + ")";
  if (HasStationId()) english += " from reference station " + std::to_string(StationId);
  return english + ", " + std::to_string(Length) + " bytes, not decoded.";
}

}  // namespace tarvo::rtcm
