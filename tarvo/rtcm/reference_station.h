#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tarvo/rtcm/geodetic.h"
#include "tarvo/rtcm/walked_message.h"

namespace tarvo::rtcm {

/// Messages 1005 and 1006: where a reference station's antenna reference point (ARP) stands,
/// in ECEF metres, which constellations it serves, and (1006) the antenna's height above the
/// marker.
class ReferenceStation : public WalkedMessage<ReferenceStation> {
 public:
  std::string PlainEnglish() const override;

  /// The ARP on WGS 84.
  GeodeticPosition Geodetic() const { return EcefToGeodetic({X, Y, Z}); }

  int ItrfYear = 0;  ///< the ITRF realisation year, 0 when not given
  bool Gps = false;
  bool Glonass = false;
  bool Galileo = false;
  bool ReferenceStationIndicator = false;  ///< a non-physical (computed) station when set
  bool SingleReceiverOscillator = false;   ///< all the station's signals from one oscillator
  int QuarterCycle = 0;                    ///< the quarter-cycle phase indicator
  double X = 0;
  double Y = 0;
  double Z = 0;
  double AntennaHeight = 0;  ///< 1006 only

  template <class Walker>
  void Fields(Walker& bits);

 protected:
  void VisitFields(RtcmFieldVisitor& visitor) const override;
};

}  // namespace tarvo::rtcm
