#include "tarvo/rtcm/msm_header.h"

#include <array>
#include <bit>
#include <cstdio>

namespace tarvo::rtcm {
namespace {

// The header's bits before the cell mask, and the most cells a mask may have.
constexpr std::size_t kFixedBits = 169;
constexpr int kMostCells = 64;

// The bits of each satellite's data and of each observed cell's, by MSM kind 1 to 7 (index 0
// unused): MSM1 to MSM3 give a satellite's rough range modulo a millisecond, MSM4 and MSM6 its
// whole milliseconds too, MSM5 and MSM7 its extended information and rough phase range rate as
// well; a cell holds MSM1's fine pseudorange, MSM2's fine phase range, lock time and half-cycle
// flag, MSM3 both, MSM4 the signal-to-noise ratio as well, MSM5 the fine phase range rate too,
// and MSM6 and MSM7 the extended-resolution forms of MSM4 and MSM5.
constexpr std::array<std::size_t, 8> kSatelliteBits{0, 10, 10, 10, 18, 36, 18, 36};
constexpr std::array<std::size_t, 8> kCellBits{0, 15, 27, 42, 48, 63, 65, 80};

constexpr std::array<const char*, 7> kConstellationNames{"GPS",  "GLONASS", "Galileo", "SBAS",
                                                         "QZSS", "BeiDou",  "NavIC"};

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

bool MsmHeader::IsMsm(int message_number) {
  return message_number >= 1071 && message_number <= 1137 && message_number % 10 >= 1 &&
         message_number % 10 <= 7;
}

int MsmHeader::Satellites() const {
  return std::popcount(SatelliteMask);
}
int MsmHeader::Signals() const {
  return std::popcount(SignalMask);
}

template <class Walker>
void MsmHeader::Fields(Walker& bits) {
  NumberAndStation(bits);
  bits.Unsigned(EpochTime, 30);
  bits.Flag(MultipleMessage);
  bits.Unsigned(IssueOfDataStation, 3);
  bits.Reserved(7);
  bits.Unsigned(ClockSteering, 2);
  bits.Unsigned(ExternalClock, 2);
  bits.Flag(DivergenceFreeSmoothing);
  bits.Unsigned(SmoothingInterval, 3);
  bits.Unsigned(SatelliteMask, 64);
  bits.Unsigned(SignalMask, 32);
  if (Cells() <= kMostCells) bits.Unsigned(CellMask, Cells());
}

RTCM_WALKED_MESSAGE(MsmHeader);

std::size_t MsmHeader::PayloadBits() const {
  // A number that is no MSM's (a header read or set by hand) has no observations to count.
  const std::size_t kind = IsMsm(MessageNumber) ? static_cast<std::size_t>(Kind()) : 0;
  return kFixedBits + static_cast<std::size_t>(Cells()) +
         static_cast<std::size_t>(Satellites()) * kSatelliteBits[kind] +
         static_cast<std::size_t>(std::popcount(CellMask)) * kCellBits[kind];
}

RtcmRefusal MsmHeader::Read(std::span<const std::uint8_t> payload) {
  CellMask = 0;
  const RtcmRefusal refusal = WalkedMessage::Read(payload);
  const std::size_t bits = payload.size() * 8;
  if (bits >= kFixedBits &&
      (Cells() > kMostCells || static_cast<std::size_t>(Cells()) > bits - kFixedBits))
    return RtcmRefusal::kCellMaskTooLarge;
  if (refusal == RtcmRefusal::kNone && bits < PayloadBits())
    return RtcmRefusal::kObservationsTooShort;
  return refusal;
}

std::vector<std::uint8_t> MsmHeader::Encode() const {
  if (Cells() > kMostCells) return {};
  std::vector<std::uint8_t> payload = WalkedMessage::Encode();
  // The observations are no members: their bits are written as zeros, so that the frame has
  // the length its masks call for.
  if (!payload.empty()) payload.resize((PayloadBits() + 7) / 8, 0);
  if (payload.size() > kLongestPayload) return {};
  return payload;
}

std::string MsmHeader::PlainEnglish() const {
  return std::string(kConstellationNames[static_cast<int>(System())]) + " MSM" +
         std::to_string(Kind()) + " observations from reference station " +
         std::to_string(StationId) + ", epoch " + std::to_string(EpochTime) + ": " +
         std::to_string(Satellites()) + " satellites, " + std::to_string(Signals()) + " signals, " +
         std::to_string(std::popcount(CellMask)) + " of " + std::to_string(Cells()) +
         " cells observed" + (MultipleMessage ? "; more of this epoch follow." : ".");
}

void MsmHeader::VisitFields(RtcmFieldVisitor& visitor) const {
  visitor.Text("constellation", kConstellationNames[static_cast<int>(System())]);
  visitor.Integer("msm", Kind());
  visitor.Integer("epoch", EpochTime);
  visitor.Truth("multiple", MultipleMessage);
  visitor.Integer("iods", IssueOfDataStation);
  visitor.Integer("clock_steering", ClockSteering);
  visitor.Integer("external_clock", ExternalClock);
  visitor.Truth("smoothing", DivergenceFreeSmoothing);
  visitor.Integer("smoothing_interval", SmoothingInterval);
  visitor.Text("sat_mask", Hex(SatelliteMask));
  visitor.Text("sig_mask", Hex(SignalMask));
  visitor.Text("cell_mask", Hex(CellMask));
  visitor.Integer("satellites", Satellites());
  visitor.Integer("signals", Signals());
  visitor.Integer("cells", Cells());
}

}  // namespace tarvo::rtcm
