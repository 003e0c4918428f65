#include "tarvo/rtcm/msm_header.h"

#include <array>
#include <bit>
#include <cstdio>

namespace tarvo::rtcm {
namespace {

// The header's bits before the cell mask, and the most cells a mask may have.
constexpr std::size_t kFixedBits = 169;
constexpr int kMostCells = 64;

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

RtcmRefusal MsmHeader::Read(std::span<const std::uint8_t> payload) {
  CellMask = 0;
  const RtcmRefusal refusal = WalkedMessage::Read(payload);
  const std::size_t bits = payload.size() * 8;
  if (bits >= kFixedBits &&
      (Cells() > kMostCells || static_cast<std::size_t>(Cells()) > bits - kFixedBits))
    return RtcmRefusal::kCellMaskTooLarge;
  return refusal;
}

std::vector<std::uint8_t> MsmHeader::Encode() const {
  if (Cells() > kMostCells) return {};
  return WalkedMessage::Encode();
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
