/*
 * Reads the MSS sentence into optional members and puts those that are present into words.
 */
#include "tarvo/nmea/sentences/mss.h"

#include "tarvo/platform/format.h"

using namespace tarvo::nmea;

MSS::MSS() : TableDecoder("MSS") {
  Empty();
}

const FieldTable<MSS>& MSS::Fields() {
  static const FieldTable<MSS> table{
      OptionalField(&MSS::SignalStrength, 1, "SignalStrength"),
      OptionalField(&MSS::SignalToNoiseRatio, 2, "SignalToNoiseRatio"),
      OptionalField(&MSS::BeaconFrequencyKilohertz, 3, "BeaconFrequencyKilohertz"),
      OptionalField(&MSS::BitRate, 4, "BitRate"),
      OptionalField(&MSS::Channel, 5, "Channel"),
  };
  return table;
}

std::string MSS::PlainEnglish() const {
  // The frequency is tested first because the opening words need it; without it the other values
  // go unmentioned, even when they were sent.
  if (!BeaconFrequencyKilohertz) return "The beacon receiver is tuned to no beacon.";
  std::string text =
      platform::Format("The beacon receiver hears %.1f kHz", *BeaconFrequencyKilohertz);
  // Each clause depends on its own value: 55,27,318.0,100 gives "hears 318.0 kHz at 100 bits per
  // second, signal strength 55.0 dB, signal-to-noise ratio 27.0 dB".
  if (BitRate) text += platform::Format(" at %d bits per second", *BitRate);
  if (SignalStrength) text += platform::Format(", signal strength %.1f dB", *SignalStrength);
  if (SignalToNoiseRatio)
    text += platform::Format(", signal-to-noise ratio %.1f dB", *SignalToNoiseRatio);
  return text + ".";
}
