/*
 * Carries a station's antenna position between message bits, members, English and named fields.
 * The message number decides in all of them whether the antenna height takes part: only 1006 has
 * it. Latitude, longitude and height are worked out from X, Y and Z on each call, so they cannot
 * fall out of step.
 */
#include "tarvo/rtcm/reference_station.h"

#include <cstdio>

namespace tarvo::rtcm {
namespace {

// Steps of 0.1 mm: 38 signed bits reach about 13,743.9 km either way.
constexpr double kTenthsOfMillimetre = 10000;

}  // namespace

template <class Walker>
void ReferenceStation::Fields(Walker& bits) {
  NumberAndStation(bits);
  bits.Unsigned(ItrfYear, 6);
  bits.Flag(Gps);
  bits.Flag(Glonass);
  bits.Flag(Galileo);
  bits.Flag(ReferenceStationIndicator);
  // The oscillator flag, reserved bit and quarter-cycle field sit between the coordinates in the
  // message, so these calls cannot be regrouped.
  bits.ScaledSigned(X, 38, kTenthsOfMillimetre);
  bits.Flag(SingleReceiverOscillator);
  bits.Reserved(1);
  bits.ScaledSigned(Y, 38, kTenthsOfMillimetre);
  bits.Unsigned(QuarterCycle, 2);
  bits.ScaledSigned(Z, 38, kTenthsOfMillimetre);
  if (MessageNumber == 1006) bits.Scaled(AntennaHeight, 16, kTenthsOfMillimetre);
}

RTCM_WALKED_MESSAGE(ReferenceStation);

std::string ReferenceStation::PlainEnglish() const {
  const GeodeticPosition position = Geodetic();
  char text[256];
  std::snprintf(text, sizeof text,
                "Reference station %d antenna reference point at X %.4f Y %.4f Z %.4f m, "
                "latitude %.9f longitude %.9f height %.4f m",
                StationId, X, Y, Z, position.latitude, position.longitude, position.height);
  std::string english = text;
  if (MessageNumber == 1006) {
    std::snprintf(text, sizeof text, ", antenna %.4f m above the marker", AntennaHeight);
    english += text;
  }
  return english + ".";
}

void ReferenceStation::VisitFields(RtcmFieldVisitor& visitor) const {
  std::vector<std::string> systems;
  if (Gps) systems.push_back("GPS");
  if (Glonass) systems.push_back("GLONASS");
  if (Galileo) systems.push_back("GALILEO");
  visitor.TextList("system", systems);
  visitor.Integer("itrf", ItrfYear);
  visitor.Truth("refstation", ReferenceStationIndicator);
  visitor.Truth("sro", SingleReceiverOscillator);
  visitor.Integer("quarter_cycle", QuarterCycle);
  visitor.Number("x", X);
  visitor.Number("y", Y);
  visitor.Number("z", Z);
  if (MessageNumber == 1006) visitor.Number("h", AntennaHeight);
  // Derived values, so they follow the message's own fields. "height" is above the ellipsoid,
  // unlike "h", the antenna above the marker.
  const GeodeticPosition position = Geodetic();
  visitor.Number("lat", position.latitude);
  visitor.Number("lon", position.longitude);
  visitor.Number("height", position.height);
}

}  // namespace tarvo::rtcm
