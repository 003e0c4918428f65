/*
 * Carries GLONASS code-phase biases between message bits, members, English and named fields. In
 * the walk the mask comes first and decides which biases follow; the two outputs go by which
 * biases hold a value, not by the mask.
 */
#include "tarvo/rtcm/glonass_biases.h"

#include <cstdio>

namespace tarvo::rtcm {
namespace {

constexpr double kFiftiethsOfMetre = 50;

struct SignalName {
  const char* json;
  const char* english;
};
// Indexed by Signal, so the rows must keep the enum's order.
constexpr std::array<SignalName, GlonassBiases::kSignalCount> kSignalNames{{
    {"l1_ca", "L1 C/A"},
    {"l1_p", "L1 P"},
    {"l2_ca", "L2 C/A"},
    {"l2_p", "L2 P"},
}};

// Signal 0 is the top of the four bits: it tests bit 3, so mask 8 names L1 C/A alone.
bool InMask(int mask, int signal) {
  return (mask >> (GlonassBiases::kSignalCount - 1 - signal)) & 1;
}

}  // namespace

template <class Walker>
void GlonassBiases::Fields(Walker& bits) {
  NumberAndStation(bits);
  bits.Flag(Aligned);
  bits.Reserved(3);
  bits.Unsigned(SignalMask, 4);
  for (int signal = 0; signal < kSignalCount; ++signal) {
    if (!InMask(SignalMask, signal)) {
      // Drops a value held from before, so a signal outside the mask ends up empty.
      Biases[signal].reset();
      continue;
    }
    // A signal in the mask without a bias enters the walk as 0.
    double bias = Biases[signal].value_or(0);
    bits.ScaledSigned(bias, 16, kFiftiethsOfMetre);
    Biases[signal] = bias;
  }
}

RTCM_WALKED_MESSAGE(GlonassBiases);

std::string GlonassBiases::PlainEnglish() const {
  std::string english = "GLONASS code-phase biases of reference station " +
                        std::to_string(StationId) +
                        (Aligned ? " (aligned by the station)" : " (not aligned)") + ":";
  bool any = false;
  for (int signal = 0; signal < kSignalCount; ++signal) {
    if (!Biases[signal]) continue;
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %.2f m", any ? "," : "", kSignalNames[signal].english,
                  *Biases[signal]);
    english += text;
    any = true;
  }
  return english + (any ? "." : " none.");
}

void GlonassBiases::VisitFields(RtcmFieldVisitor& visitor) const {
  visitor.Truth("ind", Aligned);
  visitor.Integer("mask", SignalMask);
  for (int signal = 0; signal < kSignalCount; ++signal)
    if (Biases[signal]) visitor.Number(kSignalNames[signal].json, *Biases[signal]);
}

}  // namespace tarvo::rtcm
